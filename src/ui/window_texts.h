// The texts of one window, each set by a small function that reads its source through tr(): run
// once when bound, and again by the window's Retranslate() on every QEvent::LanguageChange.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vx {

class WindowTexts {
public:
    void Bind(std::function<void()> set) {
        set();
        setters_.push_back(std::move(set));
    }
    void Apply() const {
        for (const auto& set : setters_) set();
    }

private:
    std::vector<std::function<void()>> setters_;
};

}  // namespace vx
