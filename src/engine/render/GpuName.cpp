/*
 * Ties driver objects to C++ lifetimes through one ledger. Creating a name records it in
 * `existing`; destroying its owner only queues it in `dropped`, and DeleteDropped makes the driver
 * calls later. Each name holds the ledger weakly, so one that outlives it reads as 0 and its
 * destructor does nothing.
 */
#include "engine/render/GpuName.h"

#include <GLES3/gl3.h>

#include <set>
#include <vector>

#include "engine/base/Local.h"

struct GpuName::Ledger {
    using Entry = std::pair<Kind, unsigned>;

    ~Ledger() {
        // Dropped names stay in `existing` until DeleteDropped erases them, so this covers them
        // too, once each.
        for (const auto& [kind, name] : existing) Delete(kind, name);
    }

    static void Delete(Kind kind, unsigned name) {
        switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
        }
    }

    // Keyed by kind as well, since a texture and a buffer can have the same number.
    std::set<Entry> existing;
    std::vector<Entry> dropped;
};

const std::shared_ptr<GpuName::Ledger>& GpuName::TheLedger() {
    auto& ledger = Local<std::shared_ptr<Ledger>>();
    if (!ledger) ledger = std::make_shared<Ledger>();
    return ledger;
}

GpuName::GpuName(Kind kind) : kind(kind), ledger(TheLedger()) {
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
    TheLedger()->existing.emplace(kind, name);
}

// Swapping hands the old object to `other`, whose destructor queues it; after a move construction
// `other` is left empty.
GpuName& GpuName::operator=(GpuName&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(ledger, other.ledger);
    return *this;
}

GpuName::~GpuName() {
    if (const auto owner = ledger.lock()) owner->dropped.emplace_back(kind, name);
}

void GpuName::DeleteDropped() {
    Ledger& ledger = *TheLedger();
    for (const auto& [kind, name] : std::exchange(ledger.dropped, {})) {
        Ledger::Delete(kind, name);
        ledger.existing.erase({kind, name});
    }
}
