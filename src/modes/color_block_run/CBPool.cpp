// The pool's pairs for Color Block Run.
#include "game/data/Pool.h"
#include "modes/color_block_run/Block.h"
#include "modes/color_block_run/BotColorBlock.h"

using ColorBlockRun::Block;
using ColorBlockRun::Doubleblock;

// The enum's value is the index, so Square takes blocks[1]. at() throws for a type without an
// entry instead of reading past the end.
ColorBlockRun::Block& Pool::InstantiateBlock(BlockType type, Vec3 position) {
    return Take(blocks.at(std::size_t(type)), position).Get<Block>();
}

BotColorBlock& Pool::InstantiateBotColorBlock(PlayerType type, Vec3 position) {
    return Take(botColorBlocks.at(std::size_t(type)), position).Get<BotColorBlock>();
}
