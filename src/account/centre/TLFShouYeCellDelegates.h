#pragma once

// What the account tab's cells tell the screen that holds them: the tag of a tapped element. Held weakly by
// the cells.
class TLDTopCellDelegate {
public:
    virtual ~TLDTopCellDelegate() = default;
    virtual void btnClickTopCell(long long tag) = 0;
};

class TLDBtnCellDelegate {
public:
    virtual ~TLDBtnCellDelegate() = default;
    virtual void btnClickBtnCell(long long tag) = 0;
};
