-- Lets the first show play without a window: taps the model once it has risen, and waits for the task to end.
wait(5)
tap("mine")
await("UNITY_GOODGAME_BACK")
