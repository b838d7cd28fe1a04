#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Value.h"

#include <functional>
#include <string>

class UIViewController;

// The base of the crowdfunding lists' rows. A row reports an advertising tap through blockAd (the item's content
// and target kind) and a shortcut tap through blockKuaiJie (its content). Subclasses build their views in
// initSubviews and show a row model in setContent. Main thread.
class TLFZCHomePageBaseCell : public SBTableViewCell {
    TULO_OBJECT(TLFZCHomePageBaseCell, SBTableViewCell)
public:
    using AdBlock = std::function<void(const std::string& content, long long type)>;
    using KuaiJieBlock = std::function<void(const std::string& content)>;

    // The row factory: a new cell of the class the identifier names, made with that style and identifier; nothing
    // when no such cell class exists.
    static Ref<TLFZCHomePageBaseCell> getCellWithStyle(
        UITableViewCellStyle style, const std::string& reuseIdentifierType, const Ref<UIViewController>& root);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    virtual void initSubviews() { }
    virtual void setContent(const Ref<NSObject>& model) { }

    AdBlock blockAd;
    KuaiJieBlock blockKuaiJie;
    WeakRef<UIViewController> vcRoot;
};
