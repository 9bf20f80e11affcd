-- The random events of the map. docs/events-and-dialog.md gives the contract with the game.

local function bad(text) return "<color=#a8402f>" .. text .. "</color>" end
local function good(text) return "<color=#3d6a2a>" .. text .. "</color>" end

-- Makes an option whose label, availability and price cannot disagree.
--   [1]              what the player does
--   gold, sanity     the price, taken before `run`
--   pays, gets       the rest of the bargain, in words
--   needs            the least that the context must hold, such as { cardCount = 2 }
--   run              the effect; it may return the next page
--   after            the next page; without one the panel closes
local function choice(option)
  local terms, needs = {}, option.needs or {}
  if option.gold then
    terms[#terms + 1] = bad(("花费%d金币"):format(option.gold))
    needs.money = option.gold
  end
  if option.sanity then
    terms[#terms + 1] = bad(("失去%d点理智"):format(option.sanity))
    needs.hp = option.sanity + 1
  end
  if option.gets then terms[#terms + 1] = good(option.gets) end
  if option.pays then terms[#terms + 1] = bad(option.pays) end

  return {
    text = #terms == 0 and option[1] or option[1] .. "　" .. table.concat(terms, "，"),
    close_panel = true,
    enable_if = function(ctx)
      for key, least in pairs(needs) do
        if ctx[key] < least then return false end
      end
      return true
    end,
    on_select = function(ctx)
      if not (Bridge.SpendMoney(option.gold or 0) and Bridge.LoseHp(option.sanity or 0)) then return false end
      return true, option.run and option.run(ctx) or option.after
    end,
  }
end

local function leave(text) return choice { text } end

local function page(description, ...) return { description = description, options = { ... } } end

local function ending(description) return page(description, leave "继续赶路") end

-- An effect that is one operation of the bridge.
local function effect(operation, ...)
  local arguments = table.pack(...)
  return function() Bridge[operation](table.unpack(arguments, 1, arguments.n)) end
end

local function removal(count, leftover, leftovers)
  return effect("RequestSelectCardsAndRemoveThenGainCards", count, leftover or CardType.Wither, leftovers or 0,
    ("选择%d张牌删除"):format(count))
end

local function inChapter(index)
  return function(ctx) return ctx.mapIndex == index end
end

GameEvents = { events = {} }

local function event(definition)
  definition.image = "Image/Events/" .. definition.id
  table.insert(GameEvents.events, definition)
end

-- Met anywhere. A shown event never returns, so there must be more of these than a run has event nodes.

event {
  id = "sun_lender",
  title = "放贷的日晷",
  description = "夜里的日晷本不该有影子。这一座有，影子里还伸出一只细瘦的手，掌心摊着金币。\n\n"
    .. "“不用你还钱。”它说，“把明天的太阳押一点给我就行。就一点。”",
  options = {
    choice { "押上明天", gets = "获得90金币", pays = "获得{ItemType.UsurySunDebt}",
      run = function()
        Bridge.GainMoney(90)
        Bridge.GainItem(ItemType.UsurySunDebt)
      end,
      after = ending "金币是温的，像刚晒过。\n\n你走出很远，才发觉自己的影子短了一截。" },
    choice { "赎走它拴着的太阳", gold = 110, gets = "获得{CardType.Parhelion}",
      run = effect("GainCard", CardType.Parhelion),
      after = ending "锁链松开，那一小团光钻进你的牌里，还在发抖。\n\n“上一个借钱的人押的。”日晷说，“他没有明天了。”" },
    leave "不欠夜里的债",
  },
}

event {
  id = "wither_notary",
  title = "枯叶公证人",
  description = "一只戴眼镜的螳螂坐在树桩后面，把一片枯叶推到你跟前。叶脉就是条款。\n\n"
    .. "“想跟哪张牌断绝关系？本所均可办理。手续费可以付现，也可以……日后再说。”",
  options = {
    choice { "按下手印", gets = "删除1张牌", pays = "获得{ItemType.WitherContract}", needs = { cardCount = 2 },
      run = effect("GainItem", ItemType.WitherContract) },
    choice { "付现", gold = 60, gets = "删除1张牌", needs = { cardCount = 2 }, run = removal(1) },
    leave "条款太细，看不清",
  },
}

event {
  id = "cicada_husk",
  title = "空蝉",
  description = "柳树上趴着一只蝉蜕，背上的裂口整整齐齐，像一只拆开的信封。里面卷着一张纸。\n\n"
    .. "“换这身壳的时候签的。”它的声音是空的，“字早就褪光了，只剩一条还作数：往后谁再给你的草木祝福，都不算数。"
    .. "你签在我下面，它就归你，我攒下的也归你。”",
  options = {
    choice { "签在它下面", gets = "获得50金币", pays = "获得{ItemType.FragilePact}",
      run = function()
        Bridge.GainMoney(50)
        Bridge.GainItem(ItemType.FragilePact)
      end,
      after = ending "金币是从裂口里一枚一枚倒出来的，还带着树汁的味道。\n\n你把契约举到月光下看了又看，上面一个字也没有。它还是沉甸甸的。" },
    choice { "学它蜕一次壳", sanity = 7, gets = "删除1张牌", needs = { cardCount = 2 }, run = removal(1) },
    leave "不在白纸上签字",
  },
}

event {
  id = "mirror_pool",
  title = "慢半拍的倒影",
  description = "芦苇围着一潭黑水。你俯下身，倒影过了一会儿才俯下身。\n\n"
    .. "你举起一张牌。它想了想，举起两张，然后朝你招手，要你把脸再凑近一些。",
  options = {
    choice { "把脸埋进水里", sanity = 7, gets = "复制1张牌", run = effect("OpenScene", SceneType.CardCopy) },
    choice { "举起钱袋", gets = "获得55金币", pays = "获得{CardType.Unnamable}",
      run = function()
        Bridge.GainMoney(55)
        Bridge.GainCard(CardType.Unnamable)
      end,
      after = ending "它把多出来的那只钱袋递了上来，顺手还塞给你一样别的东西。\n\n你直起身。它没有。" },
    leave "趁它没反应过来，走开",
  },
}

event {
  id = "grafter",
  title = "嫁接匠",
  description = "他的左臂是一截开着花的梨枝，接口处缠着麻绳，长得很好。\n\n"
    .. "“世上没有合不来的东西，”他咬着小刀说，“只有没绑紧的。要不要试试？”",
  options = {
    choice { "请他动刀", gold = 30, gets = "融合牌库中的2株植物", needs = { creatureCardCount = 2 },
      run = effect("OpenScene", SceneType.Merge) },
    choice { "让他在你身上练手", sanity = 6, gets = "获得{CardType.Graft}", run = effect("GainCard", CardType.Graft),
      after = ending "不怎么疼。他把手艺教给了你，算是谢礼。\n\n“开春要是发痒，”他在身后喊，“别挠，那是芽。”" },
    leave "把手背到身后，告辞",
  },
}

local purseBottom = page(
  "泥没到了肩膀。你摸到了钱袋，也摸到了攥着钱袋的那只手。\n\n它没有用力，只是很有耐心地等着你决定。",
  choice { "掰开它的手指", gets = "获得100金币", pays = "获得{CardType.Silt}",
    run = function()
      Bridge.GainMoney(100)
      Bridge.GainCard(CardType.Silt)
    end,
    after = ending "钱袋归你了。\n\n那只手上的泥也归你了，怎么洗都洗不掉。" },
  leave "跟它握握手，松开")

event {
  id = "sunken_purse",
  title = "泥里的钱袋",
  description = "一串金币撒在泥面上，一枚接一枚，整整齐齐地通向一只半沉的钱袋。\n\n你在别处见过这种摆法。那回是用米粒逮麻雀。",
  options = {
    choice { "只捡脚边的", sanity = 2, gets = "获得20金币", run = effect("GainMoney", 20),
      after = page("泥里冒了个泡，像是有人叹了口气。\n\n钱袋往下沉了一寸。前面的金币更大，也更亮。",
        choice { "再往前两步", sanity = 4, gets = "获得35金币", run = effect("GainMoney", 35), after = purseBottom },
        leave "见好就收") },
    leave "你不是麻雀",
  },
}

event {
  id = "scarecrow",
  title = "稻草人的口袋",
  description = "稻草人的口袋鼓鼓囊囊，透出一点光。乌鸦全都站得远远的。\n\n你绕到它背后。它的脸还是朝着你。",
  options = {
    choice { "掏它的口袋", gets = "获得1件随机遗物", pays = "获得1张随机状态牌",
      run = function()
        Bridge.GainRandomItemFromPool()
        Bridge.GainRandomCurseCard()
      end,
      after = ending "得手了，它一动也没动。\n\n走出半里地，你才发现自己的口袋里也被人放了东西。" },
    choice { "替它站一会儿岗", sanity = 12, gets = "获得1件随机遗物", run = effect "GainRandomItemFromPool",
      after = ending "你张开双臂，站了很久，久到觉得这样也不错。\n\n它散步回来，把你从杆子上摘下，付了工钱。" },
    leave "学乌鸦，站远点",
  },
}

event {
  id = "seed_peddler",
  title = "鼹鼠货郎",
  description = "土包一拱，钻出一只挎着木盘的鼹鼠。\n\n“种子，好种子，都是从底下直接拿的货。”它眯着眼，朝一棵树热情地介绍。有一包种子在扭。",
  options = {
    choice { "仔细挑一包", gold = 35, gets = "从6张植物牌中选择1张",
      run = effect("RequestSelectRandomPlantsToGain", 6, 1, "选择1张植物牌加入牌库") },
    choice { "要那包在扭的", sanity = 4, gets = "获得1张随机的食肉或寄生植物",
      run = effect("GainRandomCard", { CardType.Snapjaw, CardType.Sundew, CardType.Dodder, CardType.Catchfly }),
      after = ending "“不要钱，不要钱，拿走就好。”\n\n纸包在你手心里安静下来，接着咬了你一口。" },
    leave "让它接着跟树谈",
  },
}

event {
  id = "compost_heap",
  title = "温热的堆肥",
  description = "一座堆肥在夜里冒着白汽，一起一伏。侧面有个洞，形状很像一张等着喂的嘴。\n\n洞边露着几张别人的旧牌，已经软了。",
  options = {
    choice { "喂它个饱", gets = "删除2张牌", pays = "获得{CardType.Silt}", needs = { cardCount = 3 },
      run = removal(2, CardType.Silt, 1) },
    choice { "伸手进去翻", sanity = 5, gets = "获得{CardType.Compost}", run = effect("GainCard", CardType.Compost),
      after = ending "里面又暖又湿。你抓住一张还算完整的牌往外拽。\n\n它含了一会儿你的手腕，才松口。" },
    leave "屏住呼吸走过去",
  },
}

event {
  id = "moth_lamp",
  title = "灯下的茧",
  description = "一盏没人添油的灯，底下挂满了方方正正的茧。有一只正在裂开，爬出来的东西，翅膀上印着费用。\n\n灯下还空着几根丝。",
  options = {
    choice { "挂一张上去", gets = "变化1张牌", run = effect("RequestTransformCards", 1, "选择1张牌，变化成同类的随机牌") },
    choice { "用体温多焐两只", gets = "变化3张牌", pays = "失去8点理智", needs = { hp = 9, cardCount = 3 },
      run = effect("RequestLoseHpThenTransformCards", 8, 3, "选择3张牌，变化成同类的随机牌") },
    leave "你的牌现在这样就挺好",
  },
}

event {
  id = "glass_house",
  title = "玻璃温室",
  description = "温室里只剩一株花。它在月光下站得太久，从根到瓣都成了玻璃，边缘锋利得能割开风。\n\n旁边有一只空花盆，月光正慢慢移过去。",
  options = {
    choice { "把一株植物放进花盆", gets = "它的攻击力翻倍", pays = "最大生命变为1", needs = { creatureCardCount = 1 },
      run = effect("RequestSelectPlantForFragilePowerTrade", "选择1株植物：攻击力翻倍，最大生命变为1") },
    choice { "折下玻璃花", sanity = 10, gets = "获得{ItemType.ShatteredGlass}",
      run = effect("GainItem", ItemType.ShatteredGlass),
      after = ending "它碎在你手里，声音很像一句没说完的话。\n\n你把碎片包好。整座温室跟着裂了一道缝。" },
    leave "轻轻带上门",
  },
}

event {
  id = "warm_spring",
  title = "苔下温泉",
  description = "石缝里有一汪热水。一只老龟顶着毛巾泡在里面，朝池边的钱碗抬了抬下巴。\n\n“上游收钱，下游不收。”它说，“下游是我泡过的。”",
  options = {
    choice { "泡上游", gold = 90, gets = "理智上限+5，回复全部理智", run = effect("GainMaxHpAndHealToFull", 5),
      after = ending "你一直泡到想起了自己的名字，连小名都想起来了。\n\n老龟已经睡着，也可能一直就是块石头。" },
    choice { "泡下游", gets = "理智上限+1，回复全部理智", pays = "获得2张{CardType.Wither}",
      run = function()
        Bridge.GainMaxHpAndHealToFull(1)
        Bridge.GainCards(CardType.Wither, 2)
      end,
      after = ending "你倒是神清气爽。\n\n搁在岸边的牌却吸饱了水汽，有两张长出了褐斑。" },
    leave "不想脱鞋",
  },
}

event {
  id = "red_thread",
  title = "红线",
  description = "枯枝上的蜘蛛不结网，只纺一根红线。\n\n“一头拴牌，一头拴你。”她说，“拴上了，扔多远它都会回来。线是从你身上抽的，不介意吧？”",
  options = {
    choice { "打个死结", gets = "1张技能牌获得{Loyalty}", pays = "它的费用+1，理智上限-4",
      needs = { maxHp = 5, skillCanAddLoyaltyCount = 1 },
      run = effect("RequestEventPickSkillForLoyaltyAfterMaxHpLoss", 4) },
    choice { "把整轴线都用上", gets = "1张技能牌获得{Loyalty}", pays = "理智上限-8",
      needs = { maxHp = 9, skillCanAddLoyaltyCount = 1 },
      run = effect("RequestLoseMaxHpThenSelectSkillAddTag", 8, "Loyalty", "选择1张技能牌，使其获得忠诚") },
    leave "介意",
  },
}

event {
  id = "paper_boat",
  title = "纸船",
  description = "水面上漂着许多用牌折成的小船。点了蜡烛的，亮一下就沉了；系着线的，在岸边打转，哪儿也不去。\n\n岸上留着半截蜡烛和一团线。",
  options = {
    choice { "点上蜡烛", gets = "1张技能牌费用-1", pays = "它获得{Exhaust}，理智上限-2",
      needs = { maxHp = 3, skillCanAddExhaustCount = 1 },
      run = effect("RequestLoseMaxHpThenSelectSkillAddTagAndCost", 2, "Exhaust", -1, "选择1张技能牌：费用-1，获得消耗") },
    choice { "系上线", sanity = 4, gets = "1张技能牌获得{Retain}", needs = { skillCardCount = 1 },
      run = effect("RequestSelectSkillAddTag", "Retain", "选择1张技能牌，使其获得保留") },
    leave "看它们漂远",
  },
}

event {
  id = "bone_mill",
  title = "骨粉磨坊",
  description = "水车是肋骨拼的，转起来咯咯响。磨坊四周的草，长得比屋檐还高。\n\n门上贴着价目：成品论斤卖。自带原料的，免费加工。",
  options = {
    choice { "称一斤", gold = 40, gets = "至多2株植物最大生命+3", needs = { creatureCardCount = 1 },
      run = effect("RequestSelectPlantsForMaxHealthBonus", 2, 3, "选择至多2株植物：最大生命+3") },
    choice { "交出一颗智齿", sanity = 9, gets = "至多4株植物最大生命+3", needs = { creatureCardCount = 1 },
      run = effect("RequestSelectPlantsForMaxHealthBonus", 4, 3, "选择至多4株植物：最大生命+3") },
    leave "骨头都还有用",
  },
}

event {
  id = "fairy_ring",
  title = "蘑菇的舞会",
  description = "一圈蘑菇正在跳舞，跳得极慢，一步要一个时辰。圈上留着一个缺口，缺口里摆着一双空靴子。\n\n它们齐齐朝你歪了歪菌盖。",
  options = {
    choice { "跳到天亮", gets = "变化4张牌", pays = "获得{CardType.Wither}", needs = { cardCount = 4 },
      run = effect("RequestTransformCardsAndGainWither", 4, 1, "选择4张牌，变化成同类的随机牌") },
    choice { "拐走两个小的", sanity = 3, gets = "获得2张{CardType.SmallShroom}",
      run = effect("GainCards", CardType.SmallShroom, 2),
      after = ending "整圈蘑菇勃然大怒，朝你追了过来。\n\n照这个速度，明年秋天就能追上。" },
    leave "推说脚疼",
  },
}

local function regrind(worn, keen, done)
  return function()
    if Bridge.ReplaceAllCards(worn, keen) > 0 then return ending(done) end
    return ending "蓑衣把你的牌从头翻到尾，没找到能磨的，只好磨了磨你的指甲。\n\n倒是很亮。"
  end
end

event {
  id = "knife_grinder",
  title = "磨刀人",
  description = "一件蓑衣戴着斗笠，在路边踩砂轮。里面没有人，手艺却很好，火星溅得像正午。\n\n它指指你的牌：日光也是会钝的。磨过的牌，从前的改动一概不留。",
  options = {
    choice { "磨刃", gets = "所有{CardType.SunSlash}变为{CardType.IcePick}",
      run = regrind(CardType.SunSlash, CardType.IcePick, "日光被一层层磨掉，剩下的芯又冷又尖。\n\n蓑衣把磨下来的光扫进袖子。这就是工钱。") },
    choice { "磨甲", gets = "所有{CardType.SunArmor}变为{CardType.LeafUmbrella}",
      run = regrind(CardType.SunArmor, CardType.LeafUmbrella, "甲越磨越薄，最后薄成了一片荷叶。\n\n蓑衣举着它比了比，似乎有点舍不得。") },
    leave "钝有钝的好",
  },
}

event {
  id = "lost_and_found",
  title = "失物招领处",
  description = "空心老树里钉满了小格子，每样东西都挂着标签。当班的喜鹊头也不抬。\n\n“丢了什么？说不上来也没关系。来这儿的，都丢了点什么。”",
  options = {
    choice { "随便冒领一件", gold = 40, gets = "获得1件随机杂物", pays = "可能没用，或是你已有的",
      run = effect("GainRandomItem", { ItemType.Socks, ItemType.Kettle, ItemType.Sunglasses, ItemType.ToiletPaper,
        ItemType.Baguette, ItemType.Wire }),
      after = ending "喜鹊叼来一个纸包。标签上写的居然真是你的名字。\n\n丢失日期是下个月。" },
    choice { "寄存一段回忆", gets = "获得85金币", pays = "理智上限-6", needs = { maxHp = 7 },
      run = function()
        if Bridge.LoseMaxHp(6) then Bridge.GainMoney(85) end
      end,
      after = ending "喜鹊把它放进最高的格子，付了押金。\n\n你想不起那是什么了。看它闪的样子，应该是件好事。" },
    leave "什么也没丢，暂时",
  },
}

local function wager(label, stake, onWin)
  return choice { label, gold = stake, gets = ("一半机会赢得%d金币"):format(stake * 5 // 2),
    run = function()
      if math.random(2) == 1 then return ending "碗揭开了。骰子翻了个身，把小的那面朝上，又不动了。\n\n“呱。”蟾蜍用舌头收走了钱。" end
      Bridge.GainMoney(stake * 5 // 2)
      return onWin
    end }
end

event {
  id = "toad_dice",
  title = "蟾蜍的赌局",
  description = "蟾蜍一只脚踩着倒扣的碗。碗底下，两颗骰子正在小声商量。\n\n“押大押小都一样，”它说，“全看它们今晚喜不喜欢你。”",
  options = {
    wager("押一把", 30, page("两个六。骰子看起来很得意。\n\n蟾蜍的脸绿得更深了：“再来。这回玩大的。”",
      wager("奉陪", 70, ending "又是两个六。\n\n蟾蜍一言不发，把两颗骰子吞了下去，沉进水里。"),
      leave "收手")),
    leave "不跟会说话的骰子赌",
  },
}

event {
  id = "leech_doctor",
  title = "蚂蟥郎中",
  description = "药罐里立起一条戴方巾的蚂蟥，搭上你的手腕，沉吟良久。\n\n“杂念太多，血也太多。巧了，这两样老夫都收。”",
  options = {
    choice { "吸掉杂念", sanity = 8, gets = "删除1张牌", needs = { cardCount = 2 }, run = removal(1) },
    choice { "只治标", gets = "1张技能牌获得{Exhaust}", needs = { skillCanAddExhaustCount = 1 },
      run = effect "RequestEventPickSkillForExhaust" },
    leave "讳疾忌医",
  },
}

local lastLeaf = page(
  "最后一页压着的不是植物，是一只手的轮廓，五指张开。旁边注着采集地点：此处。\n\n那轮廓和你的手一样大。",
  choice { "把手按上去", gets = "获得1件随机遗物", pays = "获得{CardType.Unnamable}",
    run = function()
      Bridge.GainRandomItemFromPool()
      Bridge.GainCard(CardType.Unnamable)
    end,
    after = ending "严丝合缝。纸的那一面，有人把一样东西塞进你手里，又轻轻捏了捏你的指头。\n\n册子自己合上了。" },
  leave "合上册子")

event {
  id = "herbarium",
  title = "前人的标本册",
  description = "树桩上摊着一本泡胀的标本册。开头几页字迹工整，越往后越潦草，像是边跑边写的。\n\n那笔迹你觉得眼熟。",
  options = {
    choice { "读下去", sanity = 5, gets = "获得1张随机的稀有技能牌",
      run = effect("GainRandomCard", { CardType.Verdict, CardType.Harvest, CardType.Tonic, CardType.Rake, CardType.Lignify }),
      after = page("“第九夜。它们不是从雾里来的，雾是从它们那里来的。”\n\n书页间掉出一张牌。后面只剩一页了，摸上去是温的。",
        choice { "翻到最后一页", sanity = 3, after = lastLeaf },
        leave "到此为止") },
    leave "不看别人的日记",
  },
}

event {
  id = "ferry_bell",
  title = "无人渡口",
  description = "栈桥尽头挂着一口铜钟，底下泊着一条空船，吃水却很深。\n\n左岸有一点火光，右岸有一片湖光。船帮上刻着：往左收钱，往右收别的。",
  options = {
    choice { "往左", gold = 45, gets = "前往篝火", run = effect("OpenScene", SceneType.Fire) },
    choice { "往右", sanity = 9, gets = "前往湖泊", run = effect("OpenScene", SceneType.Lake) },
    leave "沿着岸走",
  },
}

event {
  id = "hollow_willow",
  title = "空心柳",
  description = "柳树的肚子里挂着一只蜂巢，长成了耳朵的形状。蜜一滴一滴往下落。\n\n蜂群嗡嗡地拼出一句话：说个秘密，换一口甜的。",
  options = {
    choice { "说一个真的", gets = "获得{ItemType.Candy}和{CardType.HoneyBean}", pays = "理智上限-5", needs = { maxHp = 6 },
      run = function()
        if not Bridge.LoseMaxHp(5) then return end
        Bridge.GainItem(ItemType.Candy)
        Bridge.GainCard(CardType.HoneyBean)
      end,
      after = ending "蜂巢听完，红了。\n\n你心里空出一小块，风从那里过的时候，有点嗡嗡响。" },
    choice { "现编一个", sanity = 4, gets = "获得{CardType.HoneyBean}", run = effect("GainCard", CardType.HoneyBean),
      after = ending "它们听出来了。\n\n你抓了一把就跑，一路上挨的每一针，都扎在说谎的那半边脸上。" },
    leave "守口如瓶",
  },
}

event {
  id = "graffiti_commission",
  title = "涂鸦委托",
  description = "路灯下支着一副画架。委托人的帽檐底下没有五官，他把一支蘸好颜料的笔递到你面前。\n\n"
    .. "“你那些牌，我都看腻了。挑一张，照你自己的意思重画。值多少，我看了再说。”",
  options = {
    choice { "接下委托", gets = "重绘1张牌，获得1至100金币", needs = { cardCount = 1 },
      run = effect("RequestPaintCardAndGainRandomMoney", 1, 100) },
    leave "手上全是泥，改天吧",
  },
}

-- The court.

event {
  id = "dry_well",
  title = "庭院的枯井",
  condition = inChapter(0),
  description = "井早就干了，井绳却绷得笔直，还一下一下地抖，像钓着什么。\n\n你看了一会儿才明白：是底下的东西在钓。桶里那点亮光是饵。",
  options = {
    choice { "跟它拔河", sanity = 7, gets = "获得70金币", run = effect("GainMoney", 70),
      after = ending "你赢了，连桶带饵拽了上来。\n\n井底传来收拾渔具的声音，还有一句：“跑了条大的。”" },
    choice { "把一张牌挂上钩", gold = 25, gets = "删除1张牌", pays = "获得{CardType.Sprouts}", needs = { cardCount = 2 },
      run = removal(1, CardType.Sprouts, 1) },
    leave "不咬钩",
  },
}

event {
  id = "topiary",
  title = "没剪完的绿篱",
  condition = inChapter(0),
  description = "一丛黄杨被剪成了园丁的模样，只剪完上半身。它握着一把真剪子，正费力地弯腰，想修出自己的腿。\n\n看见你，它把剪子递了过来。",
  options = {
    choice { "替它剪出两条腿", sanity = 5, gets = "它帮你融合2株植物", needs = { creatureCardCount = 2 },
      run = effect("OpenScene", SceneType.Merge) },
    choice { "接过剪子就走", gets = "获得{ItemType.Scissor}", pays = "获得{CardType.Wither}",
      run = function()
        Bridge.GainItem(ItemType.Scissor)
        Bridge.GainCard(CardType.Wither)
      end,
      after = ending "它追不上来，它没有腿。\n\n一片黄叶飘过半个庭院，不偏不倚，落进了你的牌里。" },
    leave "假装只是一丛灌木",
  },
}

-- The beach.

event {
  id = "drift_bottle",
  title = "漂流瓶",
  condition = inChapter(1),
  description = "潮水送来几百只一模一样的瓶子。每封信都是你的笔迹，开头都是“别捡”。\n\n"
    .. ("最近的一封添了句附言：“我知道你会捡。你正%s，挑下面的选项呢。”"):format(
      Bridge.IsMobilePlatform() and "伸着手指" or "握着鼠标"),
  options = {
    choice { "塞一张牌进去，扔回海里", gold = 50, gets = "复制1张牌", run = effect("OpenScene", SceneType.CardCopy) },
    choice { "把每一封都读完", sanity = 8, gets = "从10张植物牌中选择1张",
      run = effect("RequestSelectRandomPlantsToGain", 10, 1, "选择1张植物牌加入牌库") },
    leave "照信上说的做",
  },
}

event {
  id = "whale_garden",
  title = "鲸骨花园",
  condition = inChapter(1),
  description = "一副鲸的肋骨立在滩上，像一道花廊。里面没有风，草木长得格外肥。\n\n心脏原先在的地方悬着一点光，很久很久，才跳一下。",
  options = {
    choice { "让植物在这里过夜", sanity = 10, gets = "至多3株植物最大生命+5", needs = { creatureCardCount = 1 },
      run = effect("RequestSelectPlantsForMaxHealthBonus", 3, 5, "选择至多3株植物：最大生命+5") },
    choice { "摘下那点光", gets = "理智上限+10，回复全部理智", pays = "获得2张随机状态牌",
      run = function()
        Bridge.GainMaxHpAndHealToFull(10)
        Bridge.GainRandomCurseCard()
        Bridge.GainRandomCurseCard()
      end,
      after = ending "你的心跳慢了下来，又深又稳，像是能潜到很远的地方。\n\n身后，整座花园一齐低下了头。" },
    leave "别吵醒它",
  },
}

-- For the worn out and for the rich.

event {
  id = "tea_stall",
  title = "夜半茶摊",
  condition = function(ctx) return ctx.hp * 2 <= ctx.maxHp end,
  description = "这个茶摊，只有快撑不住的人才看得见。系围裙的白鹭已经替你倒好了一碗。\n\n“脸色真差。”她说，“有钱给钱，没钱就留点什么。别硬撑。”",
  options = {
    choice { "付茶钱", gold = 50, gets = "理智上限+1，回复全部理智", run = effect("GainMaxHpAndHealToFull", 1),
      after = ending "茶很苦，苦得你一下子记起了回家的路。\n\n放下碗，茶摊已经不见了。这是好事。" },
    choice { "赊账", gets = "回复全部理智", pays = "理智上限-8", needs = { maxHp = 10 },
      run = function()
        if Bridge.LoseMaxHp(9) then Bridge.GainMaxHpAndHealToFull(1) end
      end,
      after = ending "她从你肩上啄走了一点什么，丢进壶里。\n\n“下一位客人的茶，就有着落了。”" },
    leave "硬撑",
  },
}

event {
  id = "golden_carp",
  title = "吞金的鲤鱼",
  condition = function(ctx) return ctx.money >= 150 end,
  description = "它是闻着你的钱袋浮上来的。每一片鳞都是一枚金币，沉得它快要游不动了。\n\n它张开嘴。喉咙深处卡着一样东西，不是钱，所以它咽不下去。",
  options = {
    choice { "喂到它打嗝", gold = 120, gets = "获得1件随机遗物", run = effect "GainRandomItemFromPool",
      after = ending "嗝。那东西落在你脚边。\n\n鲤鱼心满意足，直直地沉了下去，再也没能浮上来。" },
    choice { "揭它几片鳞", sanity = 8, gets = "获得65金币", run = effect("GainMoney", 65),
      after = ending "它一下子轻快了许多，绕着你游了三圈，眼里全是恨。\n\n你的手背上，长出了一小片亮闪闪的东西。" },
    leave "捂紧钱袋",
  },
}
