/*
 * Declares the interface through which a screen is identified, switched, shown, hidden, updated
 * and destroyed. Apart from the virtual destructor, which allows deletion through this type,
 * everything is pure virtual and left to the implementing screen.
 */
#pragma once
#include "framework/ui/widget_name.h"

namespace Orbix::Widget {

// What the screen stack needs of a screen.
class IWidget {
public:
    virtual ~IWidget() = default;
    virtual WidgetName Id() const = 0;
    virtual void SetId(WidgetName id) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual bool IsPoolOnLoad() const = 0;
    virtual void SetIsPoolOnLoad(bool pool) = 0;
    virtual void Init() = 0;
    virtual void Show(bool IsPlayTween) = 0;
    virtual void Hide(bool IsPlayTween) = 0;
    virtual void UpdateWidget() = 0;
    virtual void DestroyWidget() = 0;
};

}  // namespace Orbix::Widget
