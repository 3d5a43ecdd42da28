// The Quintrell Editor — the tool's indented JSON, written as it is produced.
#include "json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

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
  buffer_.resize(kBlock + kBlock / 4);
}

void JsonWriter::grow(std::size_t most) {
  buffer_.resize(std::max(2 * buffer_.size(), used_ + most));
}

void JsonWriter::put(std::string_view text) {
  std::memcpy(room(text.size()), text.data(), text.size());
  used_ += text.size();
}

void JsonWriter::prefix() {
  if (open_.empty()) return;
  Level& level = open_.back();
  if (!level.inArray && level.count % 2 == 1) {
    put(": ");
  } else {
    const std::size_t indent = 4 * open_.size();
    char* at = room(indent + 2);
    if (level.count > 0) *at++ = ',';
    *at++ = '\n';
    std::memset(at, ' ', indent);
    used_ = static_cast<std::size_t>(at + indent - buffer_.data());
  }
  ++level.count;
}

void JsonWriter::key(std::string_view name) {
  prefix();
  char* at = room(name.size() + 2);
  *at++ = '"';
  std::memcpy(at, name.data(), name.size());
  at[name.size()] = '"';
  used_ += name.size() + 2;
}

void JsonWriter::integer(long long value) {
  prefix();
  constexpr std::size_t kDigits = 24;  // a sign and the digits of the longest long long
  char* at = room(kDigits);
  used_ = static_cast<std::size_t>(std::to_chars(at, at + kDigits, value).ptr - buffer_.data());
}

void JsonWriter::boolean(bool value) {
  prefix();
  put(value ? "true" : "false");
}

void JsonWriter::null() {
  prefix();
  put("null");
}

void JsonWriter::text(std::string_view cp1252) {
  prefix();
  if (HasHexEscape(cp1252)) {
    // Such a text is rare (a damaged tape name); Qt escapes it, as a one-element array.
    const QByteArray array =
        QJsonDocument(QJsonArray{FromCp1252(cp1252)}).toJson(QJsonDocument::Compact);
    put(std::string_view(array.constData() + 1, static_cast<std::size_t>(array.size() - 2)));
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
  put(std::string_view(quoted_.GetString(), quoted_.GetSize()));
}

void JsonWriter::beginObject() {
  prefix();
  put("{");
  open_.push_back({false, 0});
}

void JsonWriter::endObject() {
  end('}');
  passOnFullBlock();
}

void JsonWriter::beginArray() {
  prefix();
  put("[");
  open_.push_back({true, 0});
}

void JsonWriter::endArray() {
  end(']');
}

void JsonWriter::end(char bracket) {
  const bool empty = open_.back().count == 0;
  open_.pop_back();
  const std::size_t indent = empty ? 0 : 4 * open_.size();
  char* at = room(indent + 2);
  if (!empty) {
    *at++ = '\n';
    std::memset(at, ' ', indent);
    at += indent;
  }
  *at++ = bracket;
  used_ = static_cast<std::size_t>(at - buffer_.data());
}

void JsonWriter::finish() {
  put("\n");
  sink_(std::string_view(buffer_.data(), used_));
  used_ = 0;
}

void JsonWriter::passOnFullBlock() {
  if (used_ < kBlock) return;
  sink_(std::string_view(buffer_.data(), used_));
  used_ = 0;
}

}  // namespace quintrell::cli
