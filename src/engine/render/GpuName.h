#pragma once

#include <memory>
#include <utility>

/// Owns one object of the graphics driver. It may be dropped at any time, with or without a context:
/// the object is deleted before the next frame. It also ends with the engine, and then reads as 0.
class GpuName {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuName() = default;
    /// Makes a new object; needs the context.
    explicit GpuName(Kind kind);
    GpuName(GpuName&& other) noexcept { *this = std::move(other); }
    GpuName& operator=(GpuName&& other) noexcept;
    ~GpuName();

    operator unsigned() const { return ledger.expired() ? 0 : name; }

    /// Deletes the objects that were dropped; needs the context.
    static void DeleteDropped();

private:
    struct Ledger;
    static const std::shared_ptr<Ledger>& TheLedger();

    Kind kind = Kind::Texture;
    unsigned name = 0;
    std::weak_ptr<Ledger> ledger;
};
