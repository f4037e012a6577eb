// Replays a fuzz target's corpus through its libFuzzer entry point, so CI
// runs the committed seeds (and every crash found since) under the sanitizers
// without needing clang's fuzzing runtime.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    namespace fs = std::filesystem;
    int nFiles = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<fs::path> files;
        const fs::path root(argv[i]);
        if (fs::is_directory(root)) {
            for (const auto &entry : fs::recursive_directory_iterator(root))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else if (fs::is_regular_file(root)) {
            files.push_back(root);
        }
        std::sort(files.begin(), files.end());
        for (const auto &file : files) {
            std::ifstream in(file, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++nFiles;
        }
    }
    // An empty entry point is a set-up fault, not a clean run.
    LLVMFuzzerTestOneInput(nullptr, 0);
    std::printf("replayed %d inputs\n", nFiles);
    return nFiles > 0 ? 0 : 1;
}
