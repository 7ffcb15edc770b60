#pragma once

namespace paws {

/// Lists every component and asset type that content may name. Call it once, before any load.
void RegisterTypes();

// The list itself, a file for each layer.
void RegisterPlatformTypes();
void RegisterUiTypes();
void RegisterFrameworkTypes();
void RegisterMergeTypes();
void RegisterBoardTypes();
void RegisterShellTypes();
void RegisterClinicWorldTypes();
void RegisterClinicProgressionTypes();

}  // namespace paws
