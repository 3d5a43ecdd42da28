// The Quintrell Editor — view SNAPSHOT TEAM: what the editing layout shows for one club.
#include "cli.h"
#include "commands.h"
#include "edit_apply.h"
#include "editing/control_numbers.h"
#include "editing/limits.h"
#include "reports/team_view.h"
#include "snapshot_file.h"
#include "text_codec.h"

namespace quintrell::cli {
namespace {

// The level arrows of an empty row keep their position; on a freshly loaded window that is
// their initial minimum, 0.
constexpr int kLevelArrowsInitialPosition = limits::kLevelTotal.first;
// The managed-club arrows start at 1 and keep their position while no club is managed.
constexpr int kManagedArrowsInitialPosition = limits::kTeamNumber.first;

// Prints what the editing layout shows for one club as NAME=VALUE lines. RunView checks the team
// number, loads the snapshot and has ShowTeam build a TeamView; PrintView then walks that view in
// a fixed order. The put overloads turn numbers, flags and CP1252 text into a QString and end in
// the one that writes the line. The loaded game is only read, and no file is saved.
class Lines {
 public:
  explicit Lines(TextOutput& out) : out_(out) {}
  void put(const QString& name, const QString& value) { out_ << name << '=' << value << '\n'; }
  void put(const QString& name, int value) { put(name, QString::number(value)); }
  // A string literal given as the value would land here and print "true", because C++ prefers
  // pointer-to-bool to building a string object. Pass a QString or std::string.
  void put(const QString& name, bool value) {
    put(name, value ? QStringLiteral("true") : QStringLiteral("false"));
  }
  void put(const QString& name, const std::string& cp1252) { put(name, FromCp1252(cp1252)); }

 private:
  TextOutput& out_;
};

// Control("Edit", 3) gives "Edit3", and Control("UpDown", 20, "Position") gives
// "UpDown20.Position".
QString Control(const char* kind, int number, const char* property = nullptr) {
  QString name = QLatin1String(kind) + QString::number(number);
  if (property != nullptr) name += QLatin1Char('.') + QLatin1String(property);
  return name;
}

// Each channel is padded to two hexadecimal digits, and the whole is raised to capitals at the
// end: red 10, green 200, blue 255 gives "#0AC8FF".
QString HexColour(const Rgb& colour) {
  return QStringLiteral("#%1%2%3")
      .arg(int{colour.red}, 2, 16, QLatin1Char('0'))
      .arg(int{colour.green}, 2, 16, QLatin1Char('0'))
      .arg(int{colour.blue}, 2, 16, QLatin1Char('0'))
      .toUpper();
}

// The order of the calls is the order of the output, and it does not follow the control numbers
// throughout. Moving or merging loops changes what a reader of the lines sees.
void PrintView(const TeamView& view, Lines& lines) {
  // Element 0 is passed over, so the index is the control's own number: an array of five prints
  // Edit1 to Edit4.
  for (int n = 1; n < static_cast<int>(view.edit.size()); ++n) {
    lines.put(Control("Edit", n), view.edit[static_cast<std::size_t>(n)]);
  }
  // Rows count from 0 and are added to the number of the first name box, so row 2 prints the tag
  // of control kNameBox + 2.
  for (int row = 0; row < map::kSquadSlots; ++row) {
    lines.put(Control("Edit", numbers::kNameBox + row, "Tag"), view.nameTag[row]);
  }

  lines.put(Control("UpDown", 1, "Position"), view.upDown1);
  lines.put(Control("UpDown", 20, "Position"), view.upDown20);
  for (int row = 0; row < map::kSquadSlots; ++row) {
    // A row without a value still gets its line, with the initial position in it, so the set of
    // lines is the same for a club with empty rows.
    lines.put(Control("UpDown", numbers::kLevelArrows + row, "Position"),
              view.levelArrows[row].value_or(kLevelArrowsInitialPosition));
  }
  const ElementGroupView& elements = view.elements;
  for (int k = 0; k < map::kElementsPerDivision; ++k) {
    lines.put(Control("UpDown", numbers::kWageArrows + k, "Position"),
              elements.wageArrows[k].position);
  }
  for (int k = 0; k < map::kElementsPerDivision; ++k) {
    lines.put(Control("UpDown", numbers::kValuationArrows + k, "Position"),
              elements.valuationArrows[k].position);
  }
  lines.put(Control("UpDown", 44, "Position"),
            view.upDown44.value_or(kManagedArrowsInitialPosition));
  // The limits follow after all the positions, in loops of their own: first Min and Max in turn
  // for each wage arrow, then the same for the valuation arrows.
  for (int k = 0; k < map::kElementsPerDivision; ++k) {
    lines.put(Control("UpDown", numbers::kWageArrows + k, "Min"), elements.wageArrows[k].min);
    lines.put(Control("UpDown", numbers::kWageArrows + k, "Max"), elements.wageArrows[k].max);
  }
  for (int k = 0; k < map::kElementsPerDivision; ++k) {
    lines.put(Control("UpDown", numbers::kValuationArrows + k, "Min"),
              elements.valuationArrows[k].min);
    lines.put(Control("UpDown", numbers::kValuationArrows + k, "Max"),
              elements.valuationArrows[k].max);
  }

  lines.put(Control("Label", 1), view.label1);
  lines.put(Control("Label", 2), view.summary.wagesLine);
  lines.put(Control("Label", 11), view.summary.strengthLine);
  lines.put(Control("Label", 12), view.label12);
  lines.put(Control("Label", 13), view.label13);
  lines.put(Control("Label", 14), view.label14);
  lines.put(Control("Label", 15), view.label15);
  lines.put(Control("Label", 18), view.label18);

  lines.put(QStringLiteral("GroupBox1"), elements.caption);
  lines.put(QStringLiteral("Button2"), view.button2Caption);
  lines.put(QStringLiteral("Button2.Enabled"), view.button2Enabled);
  lines.put(QStringLiteral("Button5.Enabled"), view.button5Enabled);
  lines.put(QStringLiteral("Shape1"), HexColour(view.shape1));
}

}  // namespace

int RunView(const CommandLine& line) {
  // Checked before the load, so a bad team number is refused without reading the file or using up
  // the standard input. Both 1 and map::kTeams are meant to be accepted, as the refusal says.
  const std::optional<int> team = WholeNumberIn(line.arguments.at(1), 1, map::kTeams);
  if (!team) {
    return Refuse(line.err, QStringLiteral("TEAM must be a team number from 1 to %1, not \"%2\".")
                                .arg(map::kTeams)
                                .arg(Printable(line.arguments.at(1))));
  }
  // No origin is asked for, since that is needed only to save the snapshot again.
  const std::variant<Game, LoadRefusal> loaded =
      LoadSnapshotFile(line.arguments.at(0), line.streams);
  if (const auto* refusal = std::get_if<LoadRefusal>(&loaded)) {
    return Refuse(line.err, refusal->reason);
  }
  Lines lines(line.out);
  PrintView(ShowTeam(std::get<Game>(loaded), *team, line.locale), lines);
  return kSuccess;
}

}  // namespace quintrell::cli
