#!/usr/bin/env bash
# Runs validate on damaged copies of the built assets: each damage is a picture that the game would miss, or one that
# stands in for two things, or a shader that is missing or does not compile, and validate must fail and name it. The
# undamaged copy must pass.
#   tests/bad-pictures.sh build/release
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A copy of the assets whose files are links to the built ones, so that a case may replace or remove one.
fresh() {
    rm -rf "$work/assets"
    cp -rs "$build/share/mirefold" "$work/assets"
    assets=$work/assets
}
# replace FILE: turns a link into a copy that the case may change.
replace() { cp --remove-destination "$(readlink "$assets/$1")" "$assets/$1"; }

# check CASE LINE...: validate fails, and says each LINE, which may end in * where the rest is the compiler's own.
check() {
    local case=$1 status=0 said line
    shift
    said=$("$build/bin/mirefold-drive" validate --assets "$assets" 2>&1) || status=$?
    if ((status == 0)); then
        echo "bad pictures, $case: validate passed" >&2
        failed=1
        return
    fi
    for line in "$@"; do
        if ! grep -qxF -- "$line" <<<"$said" && ! { [[ $line == *'*' ]] && grep -qF -- "${line%'*'}" <<<"$said"; }; then
            echo "bad pictures, $case: no line '$line' in:" >&2
            echo "$said" >&2
            failed=1
        fi
    done
}

fresh
if ! "$build/bin/mirefold-drive" validate --assets "$assets" >"$work/log" 2>&1; then
    echo "bad pictures: the undamaged copy fails validate" >&2
    cat "$work/log" >&2
    failed=1
fi

fresh
rm "$assets/Image/Effects/ExplosionFireballFire.png" "$assets/Image/Map/Lake.png" "$assets/Image/CardFrame/cardBack_Plant_Gold.png"
rm "$assets/Image/Skills/TripleAttack.png" "$assets/Image/Relics/AdmissionTicket.png" "$assets/Image/Cards/Sunflower_LowSan.png"
check "pictures missing" \
    "src/game/effects/card_effects/Bursts.cpp: loads the missing picture Image/Effects/ExplosionFireballFire" \
    "src/game/overworld/SceneOverWorld.cpp: loads the missing picture Image/Map/Lake" \
    "src/game/cards/CardUtils.cpp: loads the missing picture Image/CardFrame/cardBack_Plant_Gold" \
    "SkillConfig/TripleAttack.json: Icon: there is no asset 'Image/Skills/TripleAttack'" \
    "ItemConfig/AdmissionTicket.json: item.Icon: there is no asset 'Image/Relics/AdmissionTicket'" \
    "CardConfig/Sunflower.json: CardArt_LowSan: there is no asset 'Image/Cards/Sunflower_LowSan'"

fresh
cp --remove-destination "$(readlink "$assets/Image/Cards/Arrowleaf.png")" "$assets/Image/Cards/Agave.png"
cp --remove-destination "$(readlink "$assets/Image/Relics/AdmissionTicket.png")" "$assets/Image/Relics/Baguette.png"
replace CardConfig/Nettle.json
sed -i 's|"Image/Cards/Nettle"|"Image/Cards/Thistle"|' "$assets/CardConfig/Nettle.json"
replace CardConfig/Sunflower.json
sed -i 's|"Image/Cards/Sunflower_LowSan"|"Image/Cards/Sunflower"|' "$assets/CardConfig/Sunflower.json"
replace SkillConfig/TripleAttack.json
sed -i 's|"Image/Skills/TripleAttack"|"Image/Skills/CS_RepeatAttack"|' "$assets/SkillConfig/TripleAttack.json"
replace NPCDefine/Brimm.json
sed -i 's|"Image/Figures/Brimm_LowSan"|"Image/Figures/Brimm"|' "$assets/NPCDefine/Brimm.json"
check "pictures shared" \
    "CardConfig/Arrowleaf.json: shows Image/Cards/Arrowleaf, which is drawn the same as Image/Cards/Agave, the picture of the card CardConfig/Agave.json" \
    "ItemConfig/Baguette.json: shows Image/Relics/Baguette, which is drawn the same as Image/Relics/AdmissionTicket, the picture of the relic ItemConfig/AdmissionTicket.json" \
    "CardConfig/Thistle.json: shows Image/Cards/Thistle, which is also the picture of the card CardConfig/Nettle.json" \
    "CardConfig/Sunflower.json: shows Image/Cards/Sunflower, which is also the picture of the card CardConfig/Sunflower.json" \
    "SkillConfig/TripleAttack.json: shows Image/Skills/CS_RepeatAttack, which is also the picture of the skill SkillConfig/DoubleAttack.json" \
    "NPCDefine/Brimm.json: shows Image/Figures/Brimm, which is also the picture of the speaker NPCDefine/Brimm.json"

fresh
replace Shader/Glitch.frag
printf 'vec4 Shade(vec2 uv) { return nothing; }\n' >"$assets/Shader/Glitch.frag"
rm "$assets/Shader/InkCover.frag"
check "shaders damaged and missing" \
    "Shader/Glitch.frag: the shader does not compile: *" \
    "Shader/InkCover.frag: is missing"

exit $failed
