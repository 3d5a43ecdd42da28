// The Quintrell Editor — the toolkit's own floor under the command-line tool: a program that
// loads QtCore, as quintrell does, and does nothing with it but decode its name. bench/ratios
// times it against snapdump to show how much of quintrell's start is the loading of QtCore.
#include <QString>

int main(int /*argc*/, char* argv[]) {
  return QString::fromLocal8Bit(argv[0]).isEmpty() ? 1 : 0;
}
