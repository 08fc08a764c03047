#pragma once

// A list that shows one page at a time (the promotion package's paged scroll list): the idle
// auto-action reads its current page (from 0) and page count (at least 1) and moves it. Moving
// clamps the index to the pages and lets the list glide there by its own snapping.
class IPagedScrollList {
public:
    virtual ~IPagedScrollList() = default;
    virtual int NowPage() const = 0;
    virtual int MaxPage() const = 0;
    virtual void SetAndClampNowPageIndex(int pageIndex) = 0;
    virtual void PageStep(int step) = 0;
};
