// The child of the kill-during-save test: saves the two save-loop documents to PATH by turns,
// through the program's own save, until it is killed. Writes one byte to stdout once the
// documents are ready, so that the test kills it while it saves, not while it starts.
#include <unistd.h>

#include <cstdio>

#include "core/io/document_file.h"
#include "save_loop_documents.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kuv_save_loop PATH\n");
        return 2;
    }
    const kuv::HouseDocument documents[2] = {kuv::saveLoopDocument(0), kuv::saveLoopDocument(1)};
    if (::write(STDOUT_FILENO, "r", 1) != 1) return 1;
    for (int turn = 0;; turn ^= 1) {
        if (!kuv::saveDocumentFile(documents[turn], argv[1]).ok()) return 1;
    }
}
