#pragma once

#include <string>
#include <vector>

#include "core/matrix/house_document.h"
#include "core/presentation/text_pair.h"

namespace kuv {

// What a finding is about: one customer requirement (a matrix row), one technical requirement (a
// matrix column), or two of either.
enum class FindingSubject { Customer, Technical, CustomerPair, TechnicalPair };

// One common fault of a House of Quality.
struct QuickFinding {
    std::string check;  // stable id, e.g. "customer-without-relationship"
    FindingSubject subject = FindingSubject::Customer;
    int first = 0;   // the requirement's number, 1-based
    int second = 0;  // the other requirement of a pair; 0 for one requirement
    // The grid cell that shows the fault, where the cursor goes.
    int cursorRow = 0;
    int cursorColumn = 0;
    std::string messageZh;
    std::string messageEn;

    // Views into this finding's own texts: valid while the finding lives.
    TextPair message() const { return {messageZh, messageEn}; }
    bool isPair() const {
        return subject == FindingSubject::CustomerPair || subject == FindingSubject::TechnicalPair;
    }
};

// The quick checks, in this order:
//   customer-without-relationship, technical-without-relationship,
//   customer-without-strong-relationship, technical-only-weak-relationships,
//   identical-customer-rows, identical-technical-columns, customer-without-importance,
//   negative-correlation-among-top-three.
// A requirement counts only when it is in use: it has a name or any value the user enters (a
// customer requirement: importance, scores, ratings; a technical requirement: direction, scores,
// ratings, target). Untouched rows and columns of a template are left alone, and a requirement
// without any score is reported once, as having no relationship, not again for lacking a strong
// one. Identical rows or columns are reported against the first one they repeat. The most
// important technical requirements are read from the absolute technical importance the last
// recalculation wrote; those with no importance are never among them, and a tie for third place
// takes in every tied requirement.
std::vector<QuickFinding> runQuickChecks(const HouseDocument& doc);

}  // namespace kuv
