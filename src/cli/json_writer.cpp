// The Quintrell Editor — the tool's indented JSON, written as it is produced.
#include "json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <array>
#include <charconv>

#include "text_codec.h"

namespace quintrell::cli {
namespace {

// rapidjson writes a control character that has no short escape with upper-case hex digits
// ("\u001F"), Qt with lower-case ones ("\u001f"); the other characters come out the same.
// Those characters are the same bytes in Windows-1252 and in UTF-8.
bool HasHexEscape(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u == 0x0B || u == 0x0E || u == 0x0F || (u >= 0x1A && u < 0x20);
  });
}

// The size of the blocks handed to the sink: a pipe's worth, small enough that the block's
// memory is a small part of the tool's.
constexpr std::size_t kBlock = 1 << 14;

}  // namespace

JsonWriter::JsonWriter(Sink sink) : sink_(std::move(sink)), quoter_(quoted_) {
  buffer_.reserve(kBlock + kBlock / 4);
}

void JsonWriter::prefix() {
  if (open_.empty()) return;
  Level& level = open_.back();
  if (!level.inArray && level.count % 2 == 1) {
    buffer_ += ": ";
  } else {
    if (level.count > 0) buffer_ += ',';
    buffer_ += '\n';
    buffer_.append(4 * open_.size(), ' ');
  }
  ++level.count;
}

void JsonWriter::key(std::string_view name) {
  prefix();
  buffer_ += '"';
  buffer_ += name;
  buffer_ += '"';
}

void JsonWriter::integer(long long value) {
  prefix();
  std::array<char, 24> digits;
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  buffer_.append(digits.data(), written.ptr);
}

void JsonWriter::boolean(bool value) {
  prefix();
  buffer_ += value ? "true" : "false";
}

void JsonWriter::null() {
  prefix();
  buffer_ += "null";
}

void JsonWriter::text(std::string_view cp1252) {
  prefix();
  if (HasHexEscape(cp1252)) {
    // Such a text is rare (a damaged tape name); Qt escapes it, as a one-element array.
    const QByteArray array =
        QJsonDocument(QJsonArray{FromCp1252(cp1252)}).toJson(QJsonDocument::Compact);
    buffer_.append(array.constData() + 1, static_cast<std::size_t>(array.size() - 2));
    return;
  }
  quoted_.Clear();
  quoter_.Reset(quoted_);
  // Below 0x80 a byte is the same character in Windows-1252 and in UTF-8.
  if (std::all_of(cp1252.begin(), cp1252.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    quoter_.String(cp1252.data(), static_cast<rapidjson::SizeType>(cp1252.size()));
  } else {
    const QByteArray utf8 = FromCp1252(cp1252).toUtf8();
    quoter_.String(utf8.constData(), static_cast<rapidjson::SizeType>(utf8.size()));
  }
  buffer_.append(quoted_.GetString(), quoted_.GetSize());
}

void JsonWriter::beginObject() {
  prefix();
  buffer_ += '{';
  open_.push_back({false, 0});
}

void JsonWriter::endObject() {
  end('}');
  passOnFullBlock();
}

void JsonWriter::beginArray() {
  prefix();
  buffer_ += '[';
  open_.push_back({true, 0});
}

void JsonWriter::endArray() {
  end(']');
}

void JsonWriter::end(char bracket) {
  const bool empty = open_.back().count == 0;
  open_.pop_back();
  if (!empty) {
    buffer_ += '\n';
    buffer_.append(4 * open_.size(), ' ');
  }
  buffer_ += bracket;
}

void JsonWriter::finish() {
  buffer_ += '\n';
  sink_(buffer_);
  buffer_.clear();
}

void JsonWriter::passOnFullBlock() {
  if (buffer_.size() < kBlock) return;
  sink_(buffer_);
  buffer_.clear();
}

}  // namespace quintrell::cli
