#pragma once

/// The environments for which master data is published.
namespace Ravelin::GlobalMasterEnv {

/// The remote-configuration key that chooses among them.
inline constexpr const char* Key = "masterEnv";
/// Appended to a name for the control group of an A/B test.
inline constexpr const char* Ctrl = "Ctrl";

inline constexpr const char* Dev = "dev";
inline constexpr const char* Stg = "stg";
inline constexpr const char* Prd = "prd";
inline constexpr const char* TestA = "testA";
inline constexpr const char* TestB = "testB";
inline constexpr const char* TestC = "testC";
inline constexpr const char* TestD = "testD";
inline constexpr const char* TestE = "testE";
inline constexpr const char* TestF = "testF";
inline constexpr const char* TestG = "testG";
inline constexpr const char* TestH = "testH";
inline constexpr const char* TestI = "testI";
inline constexpr const char* TestJ = "testJ";
inline constexpr const char* TestK = "testK";
inline constexpr const char* TestL = "testL";
inline constexpr const char* TestM = "testM";
inline constexpr const char* TestN = "testN";
inline constexpr const char* TestO = "testO";

inline constexpr const char* All[] = {Dev,   Stg,   Prd,   TestA, TestB, TestC,
                                      TestD, TestE, TestF, TestG, TestH, TestI,
                                      TestJ, TestK, TestL, TestM, TestN, TestO};

}  // namespace Ravelin::GlobalMasterEnv
