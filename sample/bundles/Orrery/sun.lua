function Start()
    self.transform:TweenLocalScale(self.transform.localScale * 1.1, 0.8):SetEase("InOutSine"):SetLoops(-1, "Yoyo")
end
self:AddLuaStart()

function Flare()
    Sparks:GetComponent("ParticleSystem"):Play()
    self:GetComponent("Renderer").material:TweenColor(Color.white, 0.25):SetLoops(4, "Yoyo")
end
