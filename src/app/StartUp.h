#pragma once
// The three phases in which the process gets ready, and the wiring by which the lower floors reach the upper ones. No
// step relies on another of its own phase.

class StartUp {
public:
    // Before anything else is set up.
    static void Earliest();
    // Throws AssetError when a definition is broken.
    static void BeforeFirstScene();
    // Once the first scene has woken.
    static void AfterFirstScene();
};
