// A pay circle saves the wallet every frame, so WalletSave should stay below a tenth of
// PassphraseOpen, which is what each connection would cost without RawKey.

#include <benchmark/benchmark.h>

#include "Shared/Database/DBModel.h"
#include "Shared/Database/SQLite/Connection.h"
#include "Shared/Database/SQLite/Define.h"
#include "Shared/Database/SQLite/SQLiteHelper.h"
#include "Shared/Utility/SaveFileUtility.h"
#include "Support/MasterTables.h"

namespace Ravelin {
namespace {

using namespace ::Shared::Database;

void WalletSave(benchmark::State& state) {
  TestApp app({TestApp::kNoScene});
  if (!LoadDataStore(app)) return state.SkipWithError("The data store did not load");

  PlayerWalletDAO& wallet = DBModel::I().Player.PlayerWallet;
  for (auto _ : state) {
    ++wallet.Value()->Coin;
    if (!wallet.SaveAll()) return state.SkipWithError(SQLiteHelper::I().LastError().c_str());
  }
}
BENCHMARK(WalletSave)->Unit(benchmark::kMillisecond);

void PassphraseOpen(benchmark::State& state) {
  TestApp app({TestApp::kNoScene});
  if (!LoadDataStore(app)) return state.SkipWithError("The data store did not load");

  for (auto _ : state) {
    Connection database(Define::DatabasePath(), SaveFileUtility::GetDBKey());
    benchmark::DoNotOptimize(database.Scalar("SELECT coin FROM player_wallet;"));
  }
}
BENCHMARK(PassphraseOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ravelin
