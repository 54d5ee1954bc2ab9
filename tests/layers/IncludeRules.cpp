/*
 * Checks the includes of the source tree against a description of its layers: which folder each
 * one is, which others it uses and where its headers are looked for. The constructor reads the
 * description, faults judges the text of one file, and faultsOfTheTree does so for every source on
 * disk. Each include is resolved to a real file, as a compiler would do it, and the file's folder
 * then tells its layer. Folders are compared as resolved paths, so links and dots in the spelling
 * make no difference.
 */
#include "IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Without keepEmpty, "a;;b" gives a and b; with it, the empty part between them stays. An empty
// part after the last separator is dropped either way, as getline finds nothing more to read.
std::vector<std::string> split(const std::string &text, char separator, bool keepEmpty = false)
{
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (keepEmpty || !part.empty())
            parts.push_back(part);
    }
    return parts;
}

/// A path with every link and `..` followed, as the kernel follows them; one that does not exist yet is made
/// so as far as it does.
fs::path real(const fs::path &path)
{
    std::error_code error;
    const fs::path found = fs::weakly_canonical(path, error);
    // A path that cannot be resolved is used as it was given, without an exception.
    return error ? path : found;
}

bool contains(const fs::path &folder, const fs::path &file)
{
    // Goes by whole path components, so /tree/src does not contain /tree/src2/a.h, as a comparison
    // of the text would have it.
    const auto [end, _] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end();
}

/// The header that the compiler opens for an include: quoted, it is looked for beside the including file
/// first.
std::optional<fs::path> find(const fs::path &file, const std::string &name, bool quoted,
                             const std::vector<fs::path> &includePath)
{
    std::vector<fs::path> folders;
    if (quoted)
        folders.push_back(file.parent_path());
    folders.insert(folders.end(), includePath.begin(), includePath.end());
    // The first folder that has the file wins, so the order of the include path matters. A missing
    // candidate is passed over without an exception.
    for (const fs::path &folder : folders) {
        std::error_code error;
        const fs::path candidate = folder / name;
        if (fs::is_regular_file(candidate, error))
            return fs::canonical(candidate);
    }
    return std::nullopt;
}

std::string readAll(const fs::path &file)
{
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

} // namespace

IncludeRules::IncludeRules(const fs::path &tree, const fs::path &description)
    : m_tree(real(tree))
{
    std::ifstream lines(description);
    for (std::string line; std::getline(lines, line);) {
        // One layer to a line: its folder, the folders it uses and its include path, parted by
        // tabs, with semicolons inside the last two. Empty fields are kept, or a layer that uses
        // nothing would have its include path read as its uses.
        const std::vector<std::string> fields = split(line, '\t', true);
        if (fields.empty())
            continue;
        Layer layer{real(fields.at(0)), {}, {}};
        if (fields.size() > 1) {
            for (const std::string &used : split(fields.at(1), ';'))
                layer.uses.push_back(real(used));
        }
        if (fields.size() > 2) {
            for (const std::string &folder : split(fields.at(2), ';'))
                layer.includePath.emplace_back(folder);
        }
        m_layers.push_back(layer);
    }
}

// Expects a path already resolved, as the layers' own folders are. A file in a subfolder of a
// layer belongs to none. The pointer leads into m_layers and is null when no layer fits.
const Layer *IncludeRules::layerOf(const fs::path &file) const
{
    // Every layer is one flat folder.
    const auto found =
        std::find_if(m_layers.begin(), m_layers.end(),
                     [folder = file.parent_path()](const Layer &layer) { return layer.folder == folder; });
    return found == m_layers.end() ? nullptr : &*found;
}

// Takes the text apart from the path, so a file can be judged before it is written. An empty
// result means that no rule is broken; a file outside the layers gets that one fault and its
// includes are not read.
std::vector<std::string> IncludeRules::faults(const fs::path &place, const std::string &text) const
{
    const fs::path file = real(place);
    const Layer *layer = layerOf(file);
    if (!layer)
        return {file.lexically_relative(m_tree).string() + " lies in no module"};

    const auto shown = [this](const fs::path &path) { return path.lexically_relative(m_tree).string(); };
    std::vector<std::string> found;
    // Captures whatever follows the word include, without the spaces around it. The word has to
    // end there, so include_next does not match.
    static const std::regex Include(R"(^\s*#\s*include\b\s*(.*?)\s*$)");
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::smatch match;
        if (!std::regex_match(line, match, Include))
            continue;
        const std::string where = shown(file) + ":" + std::to_string(number) + ": ";
        const std::string named = match[1];
        // The opening mark decides the closing one. For <a.h> the mark is found at 4 and the name
        // is the three characters between. A macro has neither mark, and is reported like a name
        // that is never closed.
        const char close = named.starts_with('"') ? '"' : named.starts_with('<') ? '>' : 0;
        const std::size_t end = close ? named.find(close, 1) : std::string::npos;
        if (end == std::string::npos) {
            found.push_back(where + "\"" + line + "\" names its header in a way that cannot be followed");
            continue;
        }
        const std::string name = named.substr(1, end - 1);
        const std::optional<fs::path> header = find(file, name, close == '"', layer->includePath);
        // What is not in the tree is Qt's or the system's; what is in a build folder is made by the build.
        if (!header || !contains(m_tree, *header) ||
            header->lexically_relative(m_tree).string().starts_with("build"))
            continue;

        const Layer *owner = layerOf(*header);
        if (!owner) {
            found.push_back(where + name + " is " + shown(*header) + ", which lies in no module");
            continue;
        }
        // Uses do not carry over: if one layer uses a second and that one a third, the first still
        // may not include the third's headers. A layer may include its own.
        if (owner != layer &&
            std::find(layer->uses.begin(), layer->uses.end(), owner->folder) == layer->uses.end()) {
            found.push_back(where + name + " is " + shown(*header) + ", of " + shown(owner->folder) +
                            ", which " + shown(layer->folder) + " does not use");
            continue;
        }
        // The spelling asked for is the layer's last folder and the file name:
        // src/platform/Keychain.h is to be included as platform/Keychain.h, or as plain Keychain.h
        // from a file beside it.
        const std::string plain = (owner->folder.filename() / header->filename()).string();
        const bool beside = header->parent_path() == file.parent_path();
        if (name != plain && !(beside && name == header->filename().string()))
            found.push_back(where + name + " is to be spelled " + plain);
    }
    return found;
}

std::vector<std::string> IncludeRules::faultsOfTheTree() const
{
    // Every source and header of the app and the service, in a folder of the layers or not.
    std::vector<std::string> found;
    for (const char *top : {"src", "service"}) {
        // Goes into subfolders too, so that a source outside every layer is reported and not
        // passed over.
        for (const fs::directory_entry &entry : fs::recursive_directory_iterator(m_tree / top)) {
            const fs::path extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            const std::vector<std::string> faults = this->faults(entry.path(), readAll(entry.path()));
            found.insert(found.end(), faults.begin(), faults.end());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}
