-- A tap tunes the radio in to the route's tune, which plays while it still arrives. Once the tune has come in
-- whole, a tap switches the radio off and passes.
local radio = self:GetComponent("TrueStreamingAudioPlayer")
local tunedIn = false

function Awake()
    self:GetComponent("Selectable").tapped:Listen(function()
        if not tunedIn then
            tunedIn = true
            radio:PlayMusic()
        elseif not radio.isLoad then
            radio:StopMusic()
            self:GetRewards()
        end
    end)
end
