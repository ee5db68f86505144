#pragma once

namespace kuv {

// Whole numbers drawn uniformly from a closed range; the example generator draws all its
// choices from one, so that tests and the command line can fix the sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number in [a, b], each equally likely; a <= b.
    virtual int uniform(int a, int b) = 0;
};

}  // namespace kuv
