// The product's sources read as the compiler reads them, for the checks of
// their structure: comments and literals told apart from code, includes
// resolved as the preprocessor resolves them, and the statements and
// function bodies at namespace scope.
#pragma once
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace source_text {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Where the string or character literal opening at text[at] ends (the index
// of its closing quote), raw strings included.
inline size_t LiteralEnd(const std::string& text, size_t at) {
  const char quote = text[at];
  const bool raw = quote == '"' && at > 0 && text[at - 1] == 'R' &&
                   (at < 2 || !IsIdentifierChar(text[at - 2]) || std::strchr("8LuU", text[at - 2]));
  if (raw) {
    const size_t open = text.find('(', at);
    if (open == std::string::npos) return text.size();
    const std::string close = ")" + text.substr(at + 1, open - at - 1) + "\"";
    const size_t end = text.find(close, open);
    return end == std::string::npos ? text.size() : end + close.size() - 1;
  }
  size_t i = at + 1;
  for (; i < text.size() && text[i] != quote && text[i] != '\n'; ++i)
    if (text[i] == '\\') ++i;
  return i;
}

// The source with its comments blanked (line breaks kept, literals as they are).
inline std::string WithoutComments(const std::string& source) {
  std::string out = source;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '"' || (out[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(out[i - 1])) &&
                                             i + 1 < out.size() && std::isxdigit(static_cast<unsigned char>(out[i + 1]))))) {
      i = LiteralEnd(out, i);
    } else if (out[i] != '/' || i + 1 == out.size()) {
      continue;
    } else if (out[i + 1] == '/') {
      for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
    } else if (out[i + 1] == '*') {
      const size_t end = out.find("*/", i + 2);
      const size_t stop = end == std::string::npos ? out.size() : end + 2;
      for (; i < stop; ++i)
        if (out[i] != '\n') out[i] = ' ';
      --i;
    }
  }
  return out;
}

// The code alone of a source without its comments: literals emptied ("" and
// ''), preprocessor lines blanked; every line break kept, so lines keep their
// numbers.
inline std::string CodeOfUncommented(const std::string& text) {
  std::string code;
  code.reserve(text.size());
  bool lineStart = true, directive = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (directive) {
      if (c == '\n') {
        code += '\n';
        if (i == 0 || text[i - 1] != '\\') directive = false;
      }
      continue;
    }
    if (lineStart && c == '#') {
      directive = true;
      continue;
    }
    if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])) &&
                                    i + 1 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))))) {
      const size_t end = LiteralEnd(text, i);
      code += c;
      code += c;
      for (size_t j = i; j < end && j < text.size(); ++j)
        if (text[j] == '\n') code += '\n';
      i = end;
      continue;
    }
    code += c;
    if (c == '\n') lineStart = true;
    else if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
  }
  return code;
}

// The code alone: comments blanked, literals emptied, preprocessor lines blanked.
inline std::string CodeOnly(const std::string& source) { return CodeOfUncommented(WithoutComments(source)); }

struct FILE_TEXT {
  std::string path;  // below the source root
  std::string text;
  // The text without comments, and the code alone, each made once when first asked for.
  const std::string& Uncommented() const {
    if (!uncommented) uncommented = WithoutComments(text);
    return *uncommented;
  }
  const std::string& Code() const {
    if (!code) code = CodeOfUncommented(Uncommented());
    return *code;
  }
  mutable std::optional<std::string> uncommented = {}, code = {};
};

// Every file below the source root's folders (their notes left out), in a
// fixed order; read once in a process.
inline const std::vector<FILE_TEXT>& SourceFiles(const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  static std::map<std::vector<std::string>, std::vector<FILE_TEXT>> read;
  if (const auto found = read.find(folders); found != read.end()) return found->second;
  const fs::path root = QV_SOURCE_DIR;
  std::vector<FILE_TEXT>& files = read[folders];
  for (const std::string& folder : folders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file()) continue;
      const std::string ext = entry.path().extension().string();
      if (ext == ".md" || ext == ".txt") continue;
      files.push_back({entry.path().lexically_relative(root).generic_string(), ReadFile(entry.path())});
    }
  }
  std::sort(files.begin(), files.end(), [](const FILE_TEXT& a, const FILE_TEXT& b) { return a.path < b.path; });
  return files;
}

// ---- Includes

struct INCLUDE {
  int line;             // 1-based
  std::string written;  // the name between the quotes or angle brackets
  bool quoted;          // "..." rather than <...>
};

// Every #include of a source however it is spaced or indented; one inside a
// comment is none.
inline std::vector<INCLUDE> IncludesIn(const FILE_TEXT& file) {
  static const std::regex directive(R"(^[ \t]*#[ \t]*include[ \t]*(["<])([^">\n]*)[">])");
  const std::string& text = file.Uncommented();
  std::vector<INCLUDE> includes;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::smatch match;
    if (line.find('#') != std::string::npos && std::regex_search(line, match, directive))
      includes.push_back({number, match[2], match[1] == "\""});
  }
  return includes;
}

// The file below the source root that the compiler takes for an include of
// `file` (below the root): a quoted name is looked for beside the including
// file first, then (as every name) in the include root, which is the source
// root. Empty when it names no file of the tree (a system or generated header).
inline std::string ResolveInclude(const std::string& file, const INCLUDE& include,
                                  const std::function<bool(const std::string&)>& exists) {
  namespace fs = std::filesystem;
  if (include.written.empty() || include.written[0] == '/') return {};
  std::vector<fs::path> candidates;
  if (include.quoted) candidates.push_back(fs::path(file).parent_path() / include.written);
  candidates.push_back(fs::path(include.written));
  for (const fs::path& candidate : candidates) {
    const std::string path = candidate.lexically_normal().generic_string();
    if (path.empty() || path.rfind("..", 0) == 0) continue;
    if (exists(path)) return path;
  }
  return {};
}

// ---- Statements at namespace scope

// A line that only calls a macro, such as a message map's: it stands
// without a semicolon.
inline bool IsMacroLine(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  const size_t last = line.find_last_not_of(" \t");
  if (first == std::string::npos || line[last] != ')') return false;
  size_t i = first;
  while (i < line.size() && (std::isupper(static_cast<unsigned char>(line[i])) || line[i] == '_')) ++i;
  return i - first > 1 && line[i] == '(';
}

inline bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\n") == std::string::npos; }

inline std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// Where `text` holds `c` outside parentheses, brackets, braces and template
// arguments (npos when it does not); for '=' an assignment's only.
inline size_t FindAtTopLevel(const std::string& text, char c) {
  int depth = 0, angles = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char t = text[i];
    if (depth == 0 && angles == 0 && t == c) {
      if (c != '=') return i;
      // An assignment's '=', not a comparison's nor an operator's name ("operator=").
      const std::string before = Trimmed(text.substr(0, i));
      const bool compound = i > 0 && std::strchr("<>!=+-*/%&|^", text[i - 1]);
      const bool comparison = i + 1 < text.size() && text[i + 1] == '=';
      const bool named = before.size() >= 8 && before.compare(before.size() - 8, 8, "operator") == 0;
      if (!compound && !comparison && !named) return i;
    }
    if (t == '(' || t == '[' || t == '{') ++depth;
    else if (t == ')' || t == ']' || t == '}') --depth;
    else if (depth == 0 && t == '<' && i > 0 && (IsIdentifierChar(text[i - 1]) || text[i - 1] == ' ') &&
             !(i + 1 < text.size() && (text[i + 1] == '<' || text[i + 1] == '='))) {
      // A template's arguments follow a name ("std::map<"); "a < b" or "<<" stays an operator.
      size_t j = i;
      while (j > 0 && text[j - 1] == ' ') --j;
      if (j > 0 && IsIdentifierChar(text[j - 1])) ++angles;
    } else if (depth == 0 && t == '>' && angles > 0) --angles;
  }
  return std::string::npos;
}

// A piece of code at namespace scope: a statement up to its semicolon (its
// initializer braces included), a function with its body, or the head of a
// type, whose members are pieces of their own.
struct PIECE {
  enum Kind { kStatement, kFunction, kType } kind;
  std::string head;   // the statement, the function's head (a constructor's initializers included) or the type's
  std::string body;   // a function's body without its outer braces; a type's name
  std::string owner;  // the type the piece is written in, empty at namespace scope
  int line;           // where the piece begins
  bool unnamed;       // inside an unnamed namespace
};

// The name of the type a head opens ("struct X final : Y" → "X", an unnamed
// one "(unnamed)"), empty when the head opens none.
inline std::string TypeOpened(const std::string& head) {
  static const std::regex type(R"((?:^|[\s>])(class|struct|union|enum)\b(?:\s+(?:class|struct)\b)?\s*(?:\[\[[^\]]*\]\]\s*)?(\w*))");
  std::smatch match;
  const std::string text = Trimmed(head);
  if (text.find("class") == std::string::npos && text.find("struct") == std::string::npos &&
      text.find("union") == std::string::npos && text.find("enum") == std::string::npos)
    return {};
  if (!std::regex_search(text, match, type)) return {};
  // A function returning a struct, or "struct X x = {...}", is no type of its own.
  if (FindAtTopLevel(text, '(') != std::string::npos || FindAtTopLevel(text, '=') != std::string::npos) return {};
  const std::string name = match[2].str();
  return name.empty() || name == "final" ? std::string("(unnamed)") : name;
}

// Calls found(piece) for every statement and function of a source's code
// (CodeOnly) at namespace scope, the members of types included (with their
// type as owner); what a function's body holds is left in its body. False
// when the braces do not pair up as read, so that its pieces cannot be trusted.
inline bool ScanCode(const std::string& code, const std::function<void(const PIECE&)>& found) {
  struct SCOPE {
    bool unnamed;      // an unnamed namespace
    std::string type;  // a type's name, empty for a namespace
    std::string after; // what the statement holds once the scope closes
  };
  std::vector<SCOPE> scopes;
  std::string statement;
  int line = 1, statementLine = 1;
  auto unnamed = [&] {
    for (const SCOPE& s : scopes)
      if (s.unnamed) return true;
    return false;
  };
  auto owner = [&] { return scopes.empty() ? std::string() : scopes.back().type; };
  // Copies the balanced braces opening at code[i] into `into` (without the
  // outer pair when `inner`); returns the index of the closing brace.
  auto takeBraces = [&](size_t i, std::string& into, bool inner) {
    int depth = 0;
    for (; i < code.size(); ++i) {
      const char c = code[i];
      if (c == '\n') ++line;
      if (c == '{') ++depth;
      if (c == '}') --depth;
      if (!(inner && ((c == '{' && depth == 1) || (c == '}' && depth == 0)))) into += c;
      if (depth == 0) return i;
    }
    return i;
  };
  for (size_t i = 0; i < code.size(); ++i) {
    if ((i == 0 || code[i - 1] == '\n') && IsBlank(statement)) {
      const size_t end = std::min(code.find('\n', i), code.size());
      if (IsMacroLine(code.substr(i, end - i))) {
        i = end - 1;  // the line break is counted below
        continue;
      }
    }
    const char c = code[i];
    if (IsBlank(statement)) statementLine = line;
    if (c == '\n') ++line;
    if (c == ';') {
      if (!IsBlank(statement))
        found({PIECE::kStatement, Trimmed(statement), {}, owner(), statementLine, unnamed()});
      statement.clear();
    } else if (c == ':' && (i + 1 >= code.size() || code[i + 1] != ':') && statement.size() < 40 &&
               (Trimmed(statement) == "public" || Trimmed(statement) == "private" ||
                Trimmed(statement) == "protected")) {
      statement.clear();
    } else if (c == '{') {
      std::istringstream words(statement);
      std::string keyword, next;
      words >> keyword >> next;
      const std::string type = TypeOpened(statement);
      const std::string head = Trimmed(statement);
      if (keyword == "namespace" || (keyword == "inline" && next == "namespace") ||
          (keyword == "extern" && next == "\"\"")) {
        scopes.push_back({keyword == "namespace" && next.empty(), {}, {}});
        statement.clear();
      } else if (!type.empty()) {
        found({PIECE::kType, head, type, owner(), statementLine, unnamed()});
        // What follows the braces up to the semicolon declares objects of the type.
        scopes.push_back({false, type, type == "(unnamed)" || keyword == "enum" ? "" : "struct " + type + " "});
        statement.clear();
      } else {
        const size_t equals = FindAtTopLevel(head, '=');
        const size_t paren = FindAtTopLevel(head, '(');
        // A constructor's initializers may hold braces of their own: "X() : a{1}, b{2} {".
        const size_t close = head.rfind(')');
        const size_t colon = close == std::string::npos ? std::string::npos : head.find(':', close);
        // Braces inside a call's arguments ("Base(IDD, {...})") are no body either.
        const bool inArguments = std::count(head.begin(), head.end(), '(') > std::count(head.begin(), head.end(), ')');
        const bool afterInitializer = colon != std::string::npos && colon + 1 < head.size() &&
                                      head[colon + 1] != ':' && head[colon - 1] != ':' &&
                                      (IsIdentifierChar(head.back()) || head.back() == '>');
        const bool initializerBrace = inArguments || afterInitializer;
        if (equals == std::string::npos && paren != std::string::npos && !initializerBrace) {
          std::string body;
          const int headLine = statementLine;
          i = takeBraces(i, body, true);
          found({PIECE::kFunction, head, body, owner(), headLine, unnamed()});
          statement.clear();
        } else {
          // An initializer's braces belong to its statement.
          i = takeBraces(i, statement, false);
        }
      }
    } else if (c == '}') {
      statement.clear();
      if (scopes.empty()) return false;
      {
        statement = scopes.back().after;
        scopes.pop_back();
      }
    } else if (!statement.empty() || !std::isspace(static_cast<unsigned char>(c))) {
      statement += c;  // a statement starts at its first character, not at the blanks before it
    }
  }
  return scopes.empty() && IsBlank(statement);
}

inline bool ScanPieces(const FILE_TEXT& file, const std::function<void(const PIECE&)>& found) {
  return ScanCode(file.Code(), found);
}

// The statements of a function's body at its top level (blocks and
// initializer braces kept inside their statement).
inline std::vector<std::string> StatementsOf(const std::string& body) {
  std::vector<std::string> statements;
  std::string statement;
  int depth = 0;
  for (char c : body) {
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') --depth;
    if (c == ';' && depth == 0) {
      if (!Trimmed(statement).empty()) statements.push_back(Trimmed(statement));
      statement.clear();
      continue;
    }
    statement += c;
  }
  if (!Trimmed(statement).empty()) statements.push_back(Trimmed(statement));
  return statements;
}

// The body of the function `name` defined in a source, empty when it has none.
inline std::string BodyOf(const std::string& source, const std::string& name) {
  std::string body;
  ScanCode(CodeOnly(source), [&](const PIECE& piece) {
    if (piece.kind != PIECE::kFunction) return;
    const size_t open = FindAtTopLevel(piece.head, '(');
    if (open == std::string::npos) return;
    const std::string before = Trimmed(piece.head.substr(0, open));
    if (before.size() >= name.size() && before.compare(before.size() - name.size(), name.size(), name) == 0 &&
        (before.size() == name.size() || !IsIdentifierChar(before[before.size() - name.size() - 1])))
      body = piece.body;
  });
  return body;
}

// The names of the functions a piece of code calls by name ("Name(", also
// "ns::Name("), leaving out member calls ("a.Name(", "p->Name(") and the
// operators that look like calls.
inline std::vector<std::string> CalledNames(const std::string& code) {
  static const std::set<std::string> kNotCalls = {"if", "for", "while", "switch", "return", "sizeof", "alignof",
                                                  "decltype", "noexcept", "static_cast", "const_cast",
                                                  "reinterpret_cast", "dynamic_cast", "catch", "offsetof",
                                                  "static_assert", "alignas", "typeid"};
  std::vector<std::string> names;
  for (size_t i = 0; i < code.size(); ++i) {
    if (!IsIdentifierChar(code[i]) || (i > 0 && IsIdentifierChar(code[i - 1]))) continue;
    size_t end = i;
    while (end < code.size() && IsIdentifierChar(code[end])) ++end;
    size_t next = end;
    while (next < code.size() && std::isspace(static_cast<unsigned char>(code[next]))) ++next;
    size_t before = i;
    while (before > 0 && std::isspace(static_cast<unsigned char>(code[before - 1]))) --before;
    const bool member = before > 0 && (code[before - 1] == '.' || (code[before - 1] == '>' && before > 1 && code[before - 2] == '-'));
    const std::string name = code.substr(i, end - i);
    if (next < code.size() && code[next] == '(' && !member && !std::isdigit(static_cast<unsigned char>(name[0])) &&
        !kNotCalls.count(name))
      names.push_back(name);
    i = end - 1;
  }
  return names;
}

// An open of a file that a check of opens lets by, with why.
struct ALLOWED_OPEN {
  const char* file;
  const char* statement;  // a piece of the open's statement
  const char* why;
};

// The opens re matches in a text without comments (literals kept), one
// "line: statement" each, but a statement holding skip.
inline std::vector<std::string> OpensIn(const std::string& uncommented, const std::regex& re, const char* skip,
                                        std::initializer_list<const char*> words) {
  std::vector<std::string> found;
  // Every form names one of the words; a text without any is not searched.
  if (std::none_of(words.begin(), words.end(),
                   [&](const char* word) { return uncommented.find(word) != std::string::npos; }))
    return found;
  for (std::sregex_iterator at(uncommented.begin(), uncommented.end(), re), end; at != end; ++at) {
    const std::string statement = at->str();
    if (statement.find(skip) != std::string::npos) continue;
    const auto line = 1 + std::count(uncommented.begin(), uncommented.begin() + at->position(), '\n');
    found.push_back(std::to_string(line) + ": " + statement);
  }
  return found;
}

// Every open found by opensIn in the product's files outside the platform
// layer, "path:line: statement", but those allowed.
inline std::vector<std::string> OpensOutsidePlatform(
    const std::function<std::vector<std::string>(const std::string&)>& opensIn,
    const std::vector<ALLOWED_OPEN>& allowed) {
  std::vector<std::string> named;
  for (const FILE_TEXT& file : SourceFiles({"program", "library", "converter"}))
    for (const std::string& open : opensIn(file.Uncommented()))
      if (std::none_of(allowed.begin(), allowed.end(), [&](const ALLOWED_OPEN& let) {
            return file.path == let.file && open.find(let.statement) != std::string::npos;
          }))
        named.push_back(file.path + ":" + open);
  return named;
}

}  // namespace source_text
