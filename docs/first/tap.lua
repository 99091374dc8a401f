-- Lets the first show play without a window: taps the model once it has risen, and waits for the task to end.
wait(5)
if not find("mine") then error("The show has no model \"mine\": the log above says why") end
tap("mine")
if not pcall(await, "UNITY_GOODGAME_BACK") then
    error("The tap found nothing to pass the task: the model is not on screen as a whole, or is so large that "
        .. "the camera stands inside it. Fit its scale to its largest side, as the README says.")
end
