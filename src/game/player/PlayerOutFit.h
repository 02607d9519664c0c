#pragma once

#include <map>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/player/UnitView.h"

class Animator;
struct OutFitChangeEvent;
struct OutFitPreviewEvent;

enum class CharactorType : std::uint8_t { None, Player, Enemy, Ally };

/// Dresses a character. Every outfit, Premium ones too, hangs on the same skeleton, so the animator
/// and the props in the sockets carry on through a change.
class PlayerOutFit final : public Component {
public:
    /// Dresses the animator's skeleton in item 0 of every slot.
    explicit PlayerOutFit(Animator& animator);

    /// Only a Player follows the shop.
    CharactorType charactorType = CharactorType::None;
    /// Also tries on what is selected in the shop.
    bool IsPreview = false;
    Ref<Animator> animatorCur;
    /// Both are raised whenever the figure is chosen anew.
    Signal<Animator&> onChangeAnimator;
    Signal<> onSkeleton;

    /// Puts a Player back into what the wardrobe says is worn.
    void ResetOutFit();
    /// Shows an item at once, awake or not. An ordinary item brings the base figure back.
    void Wear(AccessoryType type, int id);
    /// Shows a model that is "like" "costume", such as a guard's, in place of the outfit.
    void WearCostume(std::string_view model);
    /// A tone that a mode paints the body in while the player is there, over whatever skin is worn; none gives
    /// the worn skin back.
    void SetSkinTone(std::optional<Color> tone);
    /// Chooses the figure: that Premium outfit, or for any other slot the base figure.
    void SetAnimator(AccessoryType type, int id);
    void SetAllyOutFit(AccessoryType type, int id);

    void OnOutFitChange(const OutFitChangeEvent& event);
    void OnOutFitPreView(const OutFitPreviewEvent& event);

private:
    void OnEnable() override;
    void OnStart() override { ResetOutFit(); }
    void OnDisable() override;

    void ShowFigure(bool isPremium);
    void TuckHair();

    void PaintSkinTone();

    std::map<AccessoryType, UnitView> _unitViews;
    /// Shared by every view, so that one tone covers the base figure and the Premium ones.
    std::shared_ptr<Material> _skin;
    std::optional<Color> _skinTone;
};

/// The character on which the shop shows its items.
class PlayerPreview final : public Component {
public:
    Ref<PlayerOutFit> playerOutFit;

    /// Shows it, in what the player wears.
    void SetInfo();
    void ResetOutFit() { playerOutFit->ResetOutFit(); }
    void Close() { Object().SetActive(false); }
};
