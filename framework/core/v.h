#pragma once

#include <string>
#include <string_view>

#include "framework/core/v_type.h"
#include "framework/tables/table_lookup.h"
#include "platform/core/callback.h"

namespace Trelix {

class VArchiveModule;
class VAudioModule;
class VCallBackModule;
class VConfig;
class VGameMachine;
class VIAPModule;
class VLoadModule;
class VMultBatchLoader;
class VPanel;
class VScene;
class VSceneLoadModule;
class VSceneModule;
class VUIModule;

/// The way into the framework. What returns a pointer may be null; what returns a reference throws when there is no
/// such thing. During teardown the modules are still found, destroyed or not.
namespace V {

/// Whether informational logging is on. It keeps its value over a soft restart, until the next entry sets it.
bool logEnable();
void SetLogEnable(bool enable);

/// The live entry's first module of that class or of a subclass.
VLogic* Module(const VType& type);
template <class T>
T* Module() {
    return static_cast<T*>(Module(VType::Of<T>()));
}

[[noreturn]] void ThrowMissing(const std::type_info& type);

/// For accessors of modules that every running game has.
template <class T>
T& RequiredModule() {
    T* module = Module<T>();
    if (!module) ThrowMissing(typeid(T));
    return *module;
}

VLoadModule& LoadModule();
VCallBackModule& CallBackModule();
VAudioModule& AudioModule();
VUIModule& UIModule();
VSceneModule& SceneMudule();
VSceneLoadModule& SceneLoaderModule();
VArchiveModule& ArchiveModule();
VIAPModule& IAP();
VConfig& GameConfig();
/// Null before the entry's initialisation.
VGameMachine* GameMachine();

/// The registered panel of that class or of a subclass, open or not.
VLogic* Panel(const VType& type);
template <class T>
T* Panel() {
    return static_cast<T*>(Panel(VType::Of<T>()));
}

// Config tables. An empty sheet name means the table's first sheet.

void LogMissingSheet(const std::type_info& type);
void LogMissingRow(const std::type_info& type, std::string_view by, int value, std::string_view xlsxName);

template <class T>
const T* SheetData(std::string_view xlsxName = {}) {
    const T* sheet = Tables::GetSheet<T>(xlsxName);
    if (!sheet) LogMissingSheet(typeid(T));
    return sheet;
}

template <class T>
const T* RowData(int key, std::string_view xlsxName = {}) {
    const T* row = Tables::GetRow<T>(key, xlsxName);
    if (!row) LogMissingRow(typeid(T), "key", key, xlsxName);
    return row;
}

/// `tryGet` keeps quiet about a missing row, for walking a sheet to its end.
template <class T>
const T* RowDataByIndex(int index, std::string_view xlsxName = {}, bool tryGet = false) {
    const T* row = Tables::GetRowByIndex<T>(index, xlsxName, tryGet);
    if (!row && !tryGet) LogMissingRow(typeid(T), "index", index, xlsxName);
    return row;
}

// The short path of an asset, or of a sprite atlas, in the bundle folder with that index.
std::string GetABPath(int projectIndex, std::string_view oppositePath);
std::string GetAtlasABPath(int projectIndex, std::string_view oppositePath);

/// Loads the first scene over what is left of the launch's progress bar.
void Launch2Scene(std::shared_ptr<VMultBatchLoader> loader, std::shared_ptr<VScene> scene, Callback<bool> cb = {});
/// Loads a later scene behind the other loading panel.
void Loading2Scene(std::shared_ptr<VMultBatchLoader> loader, std::shared_ptr<VScene> scene, Callback<bool> cb = {});
/// Caches an asset batch over that window of the progress bar, unless it is valid already. Never answers at once.
void RequestAssetBatch(int index, Callback<bool> callback, float progressStart = 0, float progressEnd = 1);

}  // namespace V

}  // namespace Trelix
