#include "store/JsonRecords.h"

#include <cstdint>

namespace {

constexpr int MaximumDepth = 32;

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  JsonRecords Read() {
    Blanks();
    const bool wrapped = Peek() == '{';
    if (!(wrapped ? Wrapped() : RecordsArray())) return std::move(result_);
    Blanks();
    if (at_ != text_.size())
      return Failed(wrapped ? "expected nothing after the object"
                            : "expected nothing after the array");
    return std::move(result_);
  }

 private:
  bool RecordsArray() {
    if (!Take('[')) return Fail("expected a JSON array of objects, one for each drawing");
    Blanks();
    if (!Take(']')) {
      do {
        Blanks();
        if (!ReadRecord()) return false;
        Blanks();
      } while (Take(','));
      if (!Take(']')) return Fail("expected \",\" or \"]\" after an object of the array");
    }
    return true;
  }

  // Whether the value at hand is an array whose first item is an object.
  bool AtArrayOfObjects() const {
    if (Peek() != '[') return false;
    const std::size_t item = text_.find_first_not_of(" \t\r\n", at_ + 1);
    return item != std::string_view::npos && text_[item] == '{';
  }

  // {"game": ..., "draws": [{...}, ...]}: the drawings are the one member that is an array of
  // objects, whatever its name; the other members are checked and left.
  bool Wrapped() {
    Take('{');
    bool found = false;
    Blanks();
    if (!Take('}')) {
      do {
        Blanks();
        std::string key;
        if (Peek() != '"') return Fail("expected the name of a member in quotes");
        if (!String(key)) return false;
        Blanks();
        if (!Take(':')) return Fail("expected \":\" after the name \"" + key + "\"");
        Blanks();
        if (AtArrayOfObjects()) {
          if (found)
            return Fail("the member \"" + key +
                        "\" is a second array of objects, expected one array of drawings");
          found = true;
          if (!RecordsArray()) return false;
        } else {
          JsonField ignored;
          if (!Value(ignored, 1)) return false;
        }
        Blanks();
      } while (Take(','));
      if (!Take('}')) return Fail("expected \",\" or \"}\" in an object");
    }
    if (!found) {
      result_.noArray = true;
      return Fail("an object without an array of objects");
    }
    return true;
  }

  JsonRecords Failed(const std::string& what) {
    Fail(what);
    return std::move(result_);
  }
  // The first failure is the one reported.
  bool Fail(const std::string& what) {
    if (result_.error.empty()) {
      result_.error = what;
      result_.errorLine = line_;
    }
    return false;
  }

  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  void Blanks() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') ++line_;
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
      ++at_;
    }
  }

  bool ReadRecord() {
    JsonRecord record;
    record.line = line_;
    if (!Take('{')) return Fail("expected an object for each drawing");
    Blanks();
    if (!Take('}')) {
      do {
        Blanks();
        JsonField field;
        if (Peek() != '"') return Fail("expected the name of a member in quotes");
        if (!String(field.key)) return false;
        Blanks();
        if (!Take(':')) return Fail("expected \":\" after the name \"" + field.key + "\"");
        Blanks();
        if (!Value(field, 1)) return false;
        record.fields.push_back(std::move(field));
        Blanks();
      } while (Take(','));
      if (!Take('}')) return Fail("expected \",\" or \"}\" in an object");
    }
    result_.records.push_back(std::move(record));
    return true;
  }

  // A member's value; `depth` counts the arrays and objects around it.
  bool Value(JsonField& field, int depth) {
    if (depth > MaximumDepth) return Fail("the values are nested too deeply");
    const char c = Peek();
    if (c == '"') return String(field.text);
    if (c == '-' || (c >= '0' && c <= '9')) return Number(field.text);
    if (c == '{' || c == '[') {
      if (c == '[' && depth == 1) return ScalarArray(field, depth);
      field.scalar = false;
      return Skip(depth);
    }
    for (std::string_view word : {"true", "false", "null"}) {
      if (text_.substr(at_, word.size()) == word) {
        at_ += word.size();
        field.scalar = false;
        return true;
      }
    }
    return Fail("expected a value");
  }

  // [1, 7, 10] or ["01", "07"]: the items joined by blanks.
  bool ScalarArray(JsonField& field, int depth) {
    Take('[');
    Blanks();
    if (Take(']')) return true;
    do {
      Blanks();
      JsonField item;
      if (!Value(item, depth + 1)) return false;
      if (!item.scalar) field.scalar = false;
      if (!field.text.empty()) field.text += ' ';
      field.text += item.text;
      Blanks();
    } while (Take(','));
    if (!Take(']')) return Fail("expected \",\" or \"]\" in an array");
    return true;
  }

  // An object or array nobody reads, checked as strictly as the rest.
  bool Skip(int depth) {
    const bool object = Take('{');
    if (!object) Take('[');
    const char close = object ? '}' : ']';
    Blanks();
    if (Take(close)) return true;
    do {
      Blanks();
      JsonField inner;
      if (object) {
        if (Peek() != '"' || !String(inner.key)) return Fail("expected the name of a member");
        Blanks();
        if (!Take(':')) return Fail("expected \":\" after a name");
        Blanks();
      }
      if (!Value(inner, depth + 1)) return false;
      Blanks();
    } while (Take(','));
    if (!Take(close)) return Fail(std::string("expected \",\" or \"") + close + "\"");
    return true;
  }

  bool Number(std::string& out) {
    const std::size_t start = at_;
    Take('-');
    if (Peek() == '0' && at_ + 1 < text_.size() && text_[at_ + 1] >= '0' && text_[at_ + 1] <= '9') {
      std::size_t end = at_;
      while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') ++end;
      const std::string written(text_.substr(start, end - start));
      return Fail("the number " + written +
                  " has a leading zero, which JSON does not allow; expected it without the "
                  "zero or in quotes (\"" +
                  written + "\")");
    }
    auto digits = [this] {
      const std::size_t from = at_;
      while (Peek() >= '0' && Peek() <= '9') ++at_;
      return at_ > from;
    };
    if (!digits()) return Fail("expected a number");
    if (Take('.') && !digits()) return Fail("expected digits after the decimal point");
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!digits()) return Fail("expected the digits of an exponent");
    }
    out = std::string(text_.substr(start, at_ - start));
    return true;
  }

  static void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool Hex4(std::uint32_t& code) {
    if (at_ + 4 > text_.size()) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      code <<= 4;
      if (c >= '0' && c <= '9')
        code |= static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        code |= static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        code |= static_cast<std::uint32_t>(c - 'A' + 10);
      else
        return false;
    }
    return true;
  }

  bool String(std::string& out) {
    Take('"');
    out.clear();
    while (true) {
      if (at_ >= text_.size()) return Fail("a string without its closing quote");
      const char c = text_[at_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20)
        return Fail("a line break or control character inside a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return Fail("a string without its closing quote");
      const char e = text_[at_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t code = 0;
          if (!Hex4(code)) return Fail("expected four hexadecimal digits after \\u");
          if (code >= 0xD800 && code < 0xDC00) {
            std::uint32_t low = 0;
            if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low >= 0xE000)
              return Fail("a \\u escape of half a character");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code < 0xE000) {
            return Fail("a \\u escape of half a character");
          }
          AppendUtf8(out, code);
          break;
        }
        default:
          return Fail(std::string("an unknown escape \\") + e + " in a string");
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  JsonRecords result_;
};

}  // namespace

JsonRecords ReadJsonRecords(std::string_view text) {
  return JsonReader(text).Read();
}
