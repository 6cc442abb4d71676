// The game's content: every scene builder and object template, registered with the running
// engine under its build index or resource path.
#pragma once

// Registers all scenes and templates with the current engine::Application. Call once after the
// application is made and before the first scene loads.
void RegisterContent();
