#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// A module of the app's layers, or the service: its folder, the folders of the modules it uses, and the
/// folders its compiler looks in, in order.
struct Layer
{
    std::filesystem::path folder;
    std::vector<std::filesystem::path> uses;
    std::vector<std::filesystem::path> includePath;
};

/// Which header of the tree each include of a file names, found as the compiler finds it, and whether its
/// module may name it so. The verdict rests on where the header really lies once every link and `..` is
/// followed, so no spelling of the include changes it.
class IncludeRules
{
public:
    /// Reads the layers that the build describes, one a line: folder, uses, include path, each list split by
    /// ';'.
    IncludeRules(const std::filesystem::path &tree, const std::filesystem::path &description);

    /// What is wrong with the includes of a file that lies, or would lie, at the given place of the tree.
    std::vector<std::string> faults(const std::filesystem::path &file, const std::string &text) const;
    /// What is wrong with the includes of every source and header of every layer.
    std::vector<std::string> faultsOfTheTree() const;

    const std::vector<Layer> &layers() const { return m_layers; }

private:
    const Layer *layerOf(const std::filesystem::path &file) const;

    std::filesystem::path m_tree;
    std::vector<Layer> m_layers;
};
