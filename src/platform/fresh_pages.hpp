// An object of the run placed in fresh pages from the system. Such pages read as zero
// without being written, so a large record whose members are left uninitialized starts all
// zero, and the pages of it that the run never uses are never touched: they cost neither
// time nor resident memory.
#pragma once

#include <sys/mman.h>

#include <new>

namespace kelmora {

template <typename T>
class FreshPages {
public:
    // Places T, default-initialized (not value-initialized, which would write every
    // byte), in fresh zero pages; members without an initializer stay zero. Throws
    // std::bad_alloc when the system has no pages to give.
    FreshPages() {
        void* pages =
            ::mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) throw std::bad_alloc();
        object_ = new (pages) T;
    }
    FreshPages(const FreshPages&) = delete;
    FreshPages& operator=(const FreshPages&) = delete;
    ~FreshPages() {
        object_->~T();
        ::munmap(static_cast<void*>(object_), sizeof(T));
    }

    T* operator->() const { return object_; }

private:
    T* object_;
};

}  // namespace kelmora
