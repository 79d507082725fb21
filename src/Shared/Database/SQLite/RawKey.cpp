#include "Shared/Database/SQLite/RawKey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <fstream>
#include <span>

#include "Shared/Database/Base/DataError.h"

namespace Shared::Database {
namespace {

// The file format of SQLCipher 3, which Connection pins.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kRounds = 64'000;

/// The first bytes of the file; empty when it has none.
std::string ReadSalt(const std::filesystem::path& file) {
  std::string salt(kSaltBytes, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (stream.read(salt.data(), kSaltBytes)) return salt;
  // The library would take a file of one byte for a new one, and write over it.
  if (stream.gcount() > 0) throw DataError("the file is cut short");
  return {};
}

std::string RandomSalt() {
  std::array<unsigned char, kSaltBytes> salt{};
  if (RAND_bytes(salt.data(), kSaltBytes) != 1) throw DataError("no random salt is available");
  return {salt.begin(), salt.end()};
}

std::string Derive(const std::string& passphrase, const std::string& salt) {
  const std::span saltBytes(reinterpret_cast<const unsigned char*>(salt.data()), salt.size());
  std::array<unsigned char, kKeyBytes> key{};
  if (PKCS5_PBKDF2_HMAC_SHA1(passphrase.data(), static_cast<int>(passphrase.size()),
                             saltBytes.data(), kSaltBytes, kRounds, kKeyBytes, key.data()) != 1) {
    throw DataError("the key cannot be derived");
  }
  return fmt::format("x'{:02x}{:02x}'", fmt::join(key, ""), fmt::join(saltBytes, ""));
}

}  // namespace

const std::string& RawKey::For(const std::filesystem::path& file, const std::string& passphrase) {
  if (passphrase.empty()) throw DataError("there is no database key");

  std::string salt = ReadSalt(file);
  if (salt.empty()) salt = _salt.empty() ? RandomSalt() : _salt;
  if (salt != _salt || passphrase != _passphrase) {
    _key = Derive(passphrase, salt);
    _salt = salt;
    _passphrase = passphrase;
  }
  return _key;
}

}  // namespace Shared::Database
