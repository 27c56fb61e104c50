// The design file's text: a value read as a number is written as one, a list of numbers
// as an array, a flag as true, anything else as a text in quotes.
#include "io/design_file_writer.h"

#include "io/barrier_rules.h"
#include "io/safe_write.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace vexa {

namespace {

namespace fs = std::filesystem;

// Whether the text is a number TOML writes as it stands and reads back as the same text.
bool bareNumber(const std::string& text)
{
    if (text.empty())
        return false;
    long long whole = 0;
    const char* end = text.data() + text.size();
    if (auto [p, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && p == end)
        return std::to_string(whole) == text;
    double value = 0;
    if (auto [p, ec] = std::from_chars(text.data(), end, value); ec == std::errc() && p == end)
        return std::isfinite(value) && shortestNumberText(value) == text &&
               text.find_first_of(".e") != std::string::npos;
    return false;
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string valueText(const std::string& text, bool isPath)
{
    if (isPath)
        return quoted(text);
    if (text == "true")
        return text;
    if (bareNumber(text))
        return text;
    if (text.find(',') != std::string::npos) {
        std::string items;
        size_t from = 0;
        for (;;) {
            const size_t comma = text.find(',', from);
            const std::string item = text.substr(from, comma - from);
            if (!bareNumber(item))
                return quoted(text);
            items += (items.empty() ? "" : ", ") + item;
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
        return "[" + items + "]";
    }
    return quoted(text);
}

std::string relativeTo(const std::string& entry, const fs::path& folder)
{
    std::error_code ec;
    const fs::path target = fs::absolute(entry, ec);
    const fs::path base = fs::absolute(folder.empty() ? fs::path(".") : folder, ec);
    if (ec)
        return entry;
    const fs::path relative = target.lexically_normal().lexically_relative(base.lexically_normal());
    return relative.empty() ? entry : relative.generic_string();
}

void writeBarrier(std::string& out, const Barrier& b)
{
    const bool line = b.kind == Barrier::Kind::Line;
    out += line ? "\n[[line]]\n" : "\n[[barrier]]\n";
    out += "name = " + quoted(b.name) + "\n";
    if (!line)
        out += std::string("kind = \"") + barrierKindName(b.kind) + "\"\n";
    for (const BarrierFieldRule& rule : barrierFieldRules(b.kind))
        out += std::string(rule.key) + " = " + shortestNumberText(b.*barrierFieldMember(rule.key)) +
               "\n";
}

} // namespace

std::string designFileText(const DesignFile& design, const DesignVocabulary& vocabulary,
                           const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    std::string out;
    for (const DesignVocabulary::Table& table : vocabulary.tables) {
        bool opened = false;
        for (const DesignEntry& e : design.entries) {
            if (e.table != table.name || e.text == "false")
                continue;
            if (!opened)
                out += (out.empty() ? "[" : "\n[") + table.name + "]\n";
            opened = true;
            const bool isPath = std::find(table.pathKeys.begin(), table.pathKeys.end(), e.key) !=
                                table.pathKeys.end();
            out += e.key + " = " + valueText(isPath ? relativeTo(e.text, folder) : e.text, isPath) +
                   "\n";
        }
    }
    for (const Barrier& b : design.barriers)
        writeBarrier(out, b);
    return out;
}

FileOutcome writeDesignFile(const std::string& path, const DesignFile& design,
                            const DesignVocabulary& vocabulary)
{
    return writeFileAtomically(path, designFileText(design, vocabulary, path));
}

} // namespace vexa
