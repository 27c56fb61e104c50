// Reading a design file with toml++: bounded like every input, its tables checked
// against the vocabulary, its barriers against their ranges.
#include "io/design_file.h"

#include "io/design_variability.h"
#include "io/barrier_rules.h"
#include "io/line_reader.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

namespace vexa {

namespace {

namespace fs = std::filesystem;

// The error's place: "FILE, line N (TABLE.KEY): ".
std::string at(const std::string& file, int line, const std::string& key)
{
    std::string where = file + ", line " + std::to_string(line);
    if (!key.empty())
        where += " (" + key + ")";
    return where + ": ";
}

int lineOf(const toml::node& node)
{
    return static_cast<int>(node.source().begin.line);
}

// A scalar as the text a user would type for it.
std::optional<std::string> scalarText(const toml::node& node)
{
    if (const auto* s = node.as_string())
        return s->get();
    if (const auto* i = node.as_integer())
        return std::to_string(i->get());
    if (const auto* f = node.as_floating_point()) {
        if (!std::isfinite(f->get()))
            return std::nullopt;
        return shortestNumberText(f->get());
    }
    return std::nullopt;
}

std::optional<std::string> entryText(const toml::node& node)
{
    if (const auto* b = node.as_boolean())
        return b->get() ? "true" : "false";
    if (const auto* a = node.as_array()) {
        std::string joined;
        for (const toml::node& item : *a) {
            const std::optional<std::string> text = scalarText(item);
            if (!text)
                return std::nullopt;
            joined += (joined.empty() ? "" : ",") + *text;
        }
        return joined;
    }
    return scalarText(node);
}

bool contains(const std::vector<std::string>& words, const std::string& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::string unknown(const std::string& word, const std::vector<std::string>& known)
{
    const std::string near = nearestWord(word, known);
    return near.empty() ? "unknown key" : "unknown key; did you mean " + near + "?";
}

// The barrier's numeric fields by the shared rules: missing, not a number, out of range.
bool readBarrierNumbers(const std::string& file, const toml::table& table,
                        const std::string& tableName, Barrier& barrier, std::string& error)
{
    for (const BarrierFieldRule& rule : barrierFieldRules(barrier.kind)) {
        const std::string key = tableName + "." + rule.key;
        const toml::node* node = table.get(rule.key);
        if (!node) {
            if (!rule.required)
                continue;
            error = at(file, lineOf(table), key) + kBarrierValueMissing;
            return false;
        }
        const std::optional<double> value = node->value<double>();
        if (!value || !std::isfinite(*value)) {
            error = at(file, lineOf(*node), key) + kBarrierNumberExpected;
            return false;
        }
        if (const auto problem = barrierValueProblem(rule, *value)) {
            error = at(file, lineOf(*node), key) + *problem;
            return false;
        }
        barrier.*barrierFieldMember(rule.key) = *value;
    }
    return true;
}

bool readBarrier(const std::string& file, const toml::table& table, bool line,
                 Barrier& barrier, std::string& error)
{
    static const std::vector<std::string> kBarrierKeys = {
        "name", "kind", "x", "height", "inclination", "capacity", "normal", "tangential"};
    static const std::vector<std::string> kLineKeys = {"name", "x"};
    const std::vector<std::string>& keys = line ? kLineKeys : kBarrierKeys;
    const std::string tableName = line ? "line" : "barrier";
    for (auto&& [k, node] : table) {
        const std::string name(k.str());
        if (!contains(keys, name)) {
            error = at(file, lineOf(node), tableName + "." + name) + unknown(name, keys);
            return false;
        }
    }
    if (const toml::node* name = table.get("name")) {
        if (!name->is_string()) {
            error = at(file, lineOf(*name), tableName + ".name") + "a text in quotes is expected";
            return false;
        }
        barrier.name = name->value<std::string>().value_or("");
    }
    barrier.kind = Barrier::Kind::Line;
    if (!line) {
        const toml::node* kind = table.get("kind");
        const auto named = barrierKindFrom(kind ? kind->value<std::string>().value_or("") : "");
        if (!named) {
            error = at(file, kind ? lineOf(*kind) : lineOf(table), "barrier.kind") +
                    kBarrierKindExpected;
            return false;
        }
        barrier.kind = *named;
    }
    return readBarrierNumbers(file, table, tableName, barrier, error);
}

std::optional<std::string> readBounded(const std::string& path, std::string& error)
{
    const std::string name = fs::path(path).filename().string();
    LineReader reader;
    if (const FileOutcome opened = reader.open(path); !opened.ok()) {
        error = name + ": " + failureReason(opened);
        return std::nullopt;
    }
    reader.setBudget(kMaxDesignFileBytes);
    std::string text;
    std::string_view line;
    for (;;) {
        switch (reader.next(line)) {
        case LineReader::Read::Line:
            text.append(line);
            text += '\n';
            continue;
        case LineReader::Read::End:
            return text;
        case LineReader::Read::TooLong:
            error = name + ": larger than a design file can be (1 MiB)";
            return std::nullopt;
        case LineReader::Read::Failed:
            error = name + ": " + failureReason(reader.failure());
            return std::nullopt;
        }
    }
}

} // namespace

bool isDesignFilePath(const std::string& path)
{
    std::string extension = fs::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".toml";
}

std::string nearestWord(const std::string& word, const std::vector<std::string>& candidates)
{
    std::string best;
    size_t bestDistance = 0;
    for (const std::string& c : candidates) {
        // Levenshtein distance, one row at a time.
        std::vector<size_t> row(c.size() + 1);
        for (size_t j = 0; j <= c.size(); ++j)
            row[j] = j;
        for (size_t i = 1; i <= word.size(); ++i) {
            size_t diagonal = row[0];
            row[0] = i;
            for (size_t j = 1; j <= c.size(); ++j) {
                const size_t up = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                                   diagonal + (word[i - 1] == c[j - 1] ? 0 : 1)});
                diagonal = up;
            }
        }
        const size_t d = row[c.size()];
        if (best.empty() || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    // Near enough to be the word meant: at most half of it wrong, and at most 3.
    if (best.empty() || bestDistance > std::min<size_t>(3, std::max<size_t>(1, word.size() / 2)))
        return {};
    return best;
}

DesignRead readDesignFile(const std::string& path, const DesignVocabulary& vocabulary)
{
    DesignRead read;
    read.design.path = path;
    const std::string file = fs::path(path).filename().string();
    const std::optional<std::string> text = readBounded(path, read.error);
    if (!text)
        return read;
    toml::table root;
    try {
        root = toml::parse(*text, path);
    } catch (const toml::parse_error& e) {
        read.error = file + ", line " + std::to_string(e.source().begin.line) + ", column " +
                     std::to_string(e.source().begin.column) + ": " +
                     std::string(e.description());
        return read;
    }
    const fs::path folder = fs::path(path).parent_path();
    std::vector<std::string> tableNames = {"barrier", "line", "material", "rock", "seeder"};
    for (const DesignVocabulary::Table& t : vocabulary.tables)
        tableNames.push_back(t.name);
    tableNames.insert(tableNames.end(), vocabulary.otherTables.begin(),
                      vocabulary.otherTables.end());

    for (auto&& [tableKey, node] : root) {
        const std::string name(tableKey.str());
        if (name == "barrier" || name == "line") {
            const toml::array* list = node.as_array();
            if (!list || !list->is_array_of_tables()) {
                read.error = at(file, lineOf(node), name) + "write each one as [[" + name + "]]";
                return read;
            }
            for (const toml::node& item : *list) {
                Barrier barrier;
                if (!readBarrier(file, *item.as_table(), name == "line", barrier, read.error))
                    return read;
                if (barrier.name.empty())
                    barrier.name = name + " " + std::to_string(read.design.barriers.size() + 1);
                read.design.barriers.push_back(barrier);
                read.design.barrierLines.push_back(lineOf(item));
            }
            continue;
        }
        if (contains(vocabulary.otherTables, name)) {
            read.design.otherTables.push_back(name);
            continue;
        }
        if (name == "material" || name == "rock" || name == "seeder") {
            const toml::array* list = node.as_array();
            if (!list || !list->is_array_of_tables()) {
                read.error = at(file, lineOf(node), name) + "write each one as [[" + name + "]]";
                return read;
            }
            for (const toml::node& item : *list) {
                if (!readVariabilityTable(file, name, *item.as_table(), read.design.variability,
                                          read.error))
                    return read;
            }
            continue;
        }
        const auto table = std::find_if(vocabulary.tables.begin(), vocabulary.tables.end(),
                                        [&](const auto& t) { return t.name == name; });
        if (table == vocabulary.tables.end()) {
            read.error = at(file, lineOf(node), name) + unknown(name, tableNames);
            return read;
        }
        const toml::table* values = node.as_table();
        if (!values) {
            read.error = at(file, lineOf(node), name) + "write it as a table: [" + name + "]";
            return read;
        }
        for (auto&& [key, value] : *values) {
            const std::string k(key.str());
            const std::string where = name + "." + k;
            if (!contains(table->keys, k)) {
                read.error = at(file, lineOf(value), where) + unknown(k, table->keys);
                return read;
            }
            std::optional<std::string> entry = entryText(value);
            if (!entry) {
                read.error = at(file, lineOf(value), where) +
                             "give a number, a text in quotes, true or false, or a list of numbers";
                return read;
            }
            if (contains(table->pathKeys, k) && !entry->empty() && fs::path(*entry).is_relative())
                entry = (folder / *entry).lexically_normal().string();
            read.design.entries.push_back({name, k, *entry, lineOf(value)});
        }
    }
    read.ok = true;
    return read;
}

} // namespace vexa
