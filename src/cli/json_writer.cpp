// The Quintrell Editor — the tool's indented JSON, written as it is produced.
#include "json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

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

constexpr std::size_t kBlock = 1 << 16;

}  // namespace

JsonWriter::JsonWriter(Sink sink) : sink_(std::move(sink)), writer_(buffer_) {
  writer_.SetIndent(' ', 4);
}

void JsonWriter::key(std::string_view name) {
  writer_.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
}

void JsonWriter::integer(long long value) {
  writer_.Int64(value);
}

void JsonWriter::boolean(bool value) {
  writer_.Bool(value);
}

void JsonWriter::null() {
  writer_.Null();
}

void JsonWriter::text(std::string_view cp1252) {
  if (HasHexEscape(cp1252)) {
    // Such a text is rare (a damaged tape name); Qt escapes it, as a one-element array.
    const QByteArray array =
        QJsonDocument(QJsonArray{FromCp1252(cp1252)}).toJson(QJsonDocument::Compact);
    const QByteArray quoted = array.mid(1, array.size() - 2);
    writer_.RawValue(quoted.constData(), static_cast<std::size_t>(quoted.size()),
                     rapidjson::kStringType);
    return;
  }
  // Below 0x80 a byte is the same character in Windows-1252 and in UTF-8.
  if (std::all_of(cp1252.begin(), cp1252.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    writer_.String(cp1252.data(), static_cast<rapidjson::SizeType>(cp1252.size()));
    return;
  }
  const QByteArray utf8 = FromCp1252(cp1252).toUtf8();
  writer_.String(utf8.constData(), static_cast<rapidjson::SizeType>(utf8.size()));
}

void JsonWriter::beginObject() {
  writer_.StartObject();
}

void JsonWriter::endObject() {
  writer_.EndObject();
  passOnFullBlock();
}

void JsonWriter::beginArray() {
  writer_.StartArray();
}

void JsonWriter::endArray() {
  writer_.EndArray();
}

void JsonWriter::finish() {
  buffer_.Put('\n');
  sink_(std::string_view(buffer_.GetString(), buffer_.GetSize()));
  buffer_.Clear();
}

void JsonWriter::passOnFullBlock() {
  if (buffer_.GetSize() < kBlock) return;
  sink_(std::string_view(buffer_.GetString(), buffer_.GetSize()));
  buffer_.Clear();
}

}  // namespace quintrell::cli
