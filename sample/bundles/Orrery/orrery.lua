local colors = {Color(0.75, 0.68, 0.6), Color(0.2, 0.55, 1), Color(0.95, 0.35, 0.2), Color(0.6, 0.85, 0.8)}
local arms = {}

-- The night sky under the planets: a band for each, the inner ones lighter and on top.
local function addBand(index)
    local band = Band:Copy(Band.parent)
    local width = 0.32 + 0.18 * index
    band.localScale = Vector3(width, 0.004, width)
    band.localPosition = Vector3(0, -0.05 - 0.003 * index, 0)
    band:GetComponent("Renderer").material.color = Color.Mix(Color(0.25, 0.25, 0.55), Color(0.04, 0.06, 0.18), index / 4)
    band:SetActive(true)
end

function Awake()
    for index, color in ipairs(colors) do
        addBand(index)
        local arm = Arm:Copy(Arm.parent)
        local planet = arm:FindChild("Planet")
        planet.localPosition = Vector3(0.1 + 0.09 * index, 0, 0)
        planet.localScale = Vector3.one * (0.035 + 0.012 * index)
        planet:GetComponent("Renderer").material.color = color
        arm.name = "Arm" .. index
        arm:Rotate(Vector3(0, 100 * index, 0))
        arm:SetActive(true)
        arms[index] = arm
    end
    Sun:GetComponent("Selectable").tapped = LineUp
    self:AddLuaUpdate()
end

function Update()
    if liningUp then return end
    for index, arm in ipairs(arms) do arm:Rotate(Vector3(0, 160 / index * Time.delta, 0)) end
end

function LineUp()
    Sun:GetComponent("Selectable").tapped = nil
    liningUp = true
    local steps = Sequence()
    for _, arm in ipairs(arms) do steps:Join(arm:TweenLocalAngles(Vector3.zero, 1.2):SetEase("InOutSine")) end
    steps:AppendCallback(Sun:GetComponent("LuaBehaviour").luaTable.Flare)
        :AppendInterval(1)
        :OnComplete(function() self:GetRewards(true) end)
end
