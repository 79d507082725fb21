#pragma once

#include "Shared/DebugMenu/Menu.h"

namespace Ravelin::DebugMenu {

/// The camp, the tutorial, the game's speed, tickets, the drone and the frame counter.
class InGame final : public Menu {
 public:
  InGame() : Menu("InGame", "インゲーム") {}

 private:
  void AddRows() override;
};

/// The wallet and the survivor's growth.
class Player final : public Menu {
 public:
  Player() : Menu("Player", "プレイヤー情報") {}

 private:
  void AddRows() override;
};

/// The saved progress, which shows once the scene is reloaded.
class Stage final : public Menu {
 public:
  Stage() : Menu("Stage", "ステージ/ウェーブ情報") {}

 private:
  void AddRows() override;
};

/// A switch for each boost.
class StatusUpgrade final : public Menu {
 public:
  StatusUpgrade() : Menu("StatusUpgrade", "ステータス強化リワード") {}

 private:
  void AddRows() override;
};

/// Shows each kind of advert.
class Ad final : public Menu {
 public:
  Ad() : Menu("Ad", "広告") {}

 private:
  void AddRows() override;
};

/// Tells which master data is in use.
class MasterData final : public Menu {
 public:
  MasterData() : Menu("MasterData", "マスタ") {}

 private:
  void AddRows() override;
  void AddLabel(const std::function<std::string()>& text);
};

/// Purchases, restoring, and the shop's offers.
class Purchase final : public Menu {
 public:
  Purchase() : Menu("Purchase", "課金") {}

 private:
  void AddRows() override;
};

}  // namespace Ravelin::DebugMenu
