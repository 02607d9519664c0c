# The sound effects, read by tools/make-sound. A recipe is some layers and then its name:
#
#   layer START DECIBELS EFFECT...   a chain of sox effects, starting at that second, peaking at that level
#   score FILE EFFECT...             a score of this folder as a layer
#   sound NAME DECIBELS              mixes the layers; the level is that of the loudest moment
#   loop NAME DECIBELS SECONDS       the same, with whatever lies beyond the length laid over the beginning
#
# The game plays effects 10 dB louder than they are stored. As it plays them, the loudest 400 ms of each
# effect lie between -21 and -13 LUFS, above any tune (which plays at -23), and its peak below -5 dBFS;
# a recipe's level is whatever brings it there, and the game's tests measure it.
#
# A tone sweeps from one frequency to another with "/" for a sine and ":" for any other wave: sox's "/"
# leaves the others at a standstill.

# ping START DECIBELS SECONDS WAVE HERTZ [EFFECT...]: a struck tone that dies away.
ping() { layer "$1" "$2" synth "$3" "$4" "$5" "${@:6}" fade t 0.003 "$3" 0 fade t 0 "$3" "$3" fade t 0 "$3" "$3"; }
# puff START DECIBELS SECONDS LOW HIGH: a burst of noise between two frequencies.
puff() { ping "$1" "$2" "$3" pinknoise 0 gain -9 highpass "$4" lowpass "$5" lowpass "$5"; }

ping 0 0 0.12 sine 620/980
ping 0 -12 0.03 triangle 1900
sound SfxClickButton -21

ping 0 0 0.26 triangle 260:900
ping 0 -13 0.2 square 260:700 gain -6 lowpass 2200
sound SfxJump -19.5

layer 0 0 synth 0.24 pinknoise gain -6 bandpass 1300 1.2q fade h 0.09 0.24 0.15
ping 0.04 -9 0.18 sine 700/180
sound SfxAttack -22.5

ping 0 0 0.5 square 640:110 gain -6 lowpass 1600 tremolo 17 60
ping 0 -1 0.16 sine 220/60
ping 0.36 -3 0.2 sine 150/55
sound SfxDie -20

ping 0 -2 0.14 triangle 880
ping 0.06 -1 0.14 triangle 1109
ping 0.12 0 0.45 triangle 1760
ping 0.12 -12 0.4 sine 2637
sound SfxCollectItem -22.3

score Checkpoint.abc fade t 0 1.5 0.7
sound SfxCheckpoint -22.5

score Win.abc fade t 0 3 0.9
sound SfxWin -23

score Lose.abc fade t 0 2.7 0.5
sound SfxLose -22.3

score ReadyGo.abc fade t 0 3.3 0.6
sound SfxReadyGo -21

# Three beeps, and a high one as the ready sign turns to go.
for start in 0 0.733 1.467; do ping $start -2 0.4 triangle 587; done
ping 2.2 0 0.9 triangle 1175
ping 2.2 -7 0.9 triangle 880
sound SfxColorBlockCountDown -21

# A clunk, and tiles whistling down.
ping 0 0 0.18 sine 190/70
puff 0 -7 0.1 300 2500
ping 0.05 -4 0.85 sine 1300/220
sound SfxColorBlockDown -21

# A latch, then a hinge.
puff 0 -6 0.04 1200 5000
ping 0.07 -3 0.07 triangle 420:260
layer 0.16 -4 synth 0.55 sawtooth 70:150 gain -9 bandpass 900 4q fade h 0.1 0.55 0.25
sound SfxdoorOpen -22

# A crack, and planks clattering down.
puff 0 0 0.3 250 4500
ping 0 -4 0.2 sine 170/60
for plank in "0.12 -6 520" "0.2 -8 390" "0.31 -9 610" "0.39 -13 450" "0.5 -17 560"; do
    read -r start level hertz <<<"$plank"
    ping "$start" "$level" 0.08 triangle "$hertz"
    puff "$start" $((level - 4)) 0.05 700 3500
done
sound SfxBreakDoor -22.5

ping 0 0 0.09 sine 240/110
puff 0 -7 0.04 800 4000
ping 0.11 -7 0.16 square 523 gain -6 lowpass 2000
ping 0.22 -6 0.28 square 784 gain -6 lowpass 2400
sound SfxButtonDoor -21.5

# A motor, rollers, and the gate coming to rest.
layer 0 -5 synth 0.95 sawtooth 85:125 gain -6 lowpass 600 fade h 0.1 0.95 0.15
layer 0 -7 synth 0.95 pinknoise gain -6 bandpass 1700 1.5q tremolo 16 75 fade h 0.1 0.95 0.15
ping 0.88 0 0.2 sine 160/70
ping 0.88 -11 0.3 triangle 740
sound SfxSlideGate -20

ping 0 0 0.55 sine 170/42 overdrive 8
puff 0 -2 0.6 60 1100
sound SfxBoom -19

puff 0 -2 0.25 400 6000
ping 0 -1 0.7 sine 120/32 overdrive 12
puff 0.02 0 1.5 40 700
layer 0.15 -17 synth 1 pinknoise gain -6 bandpass 2400 1q tremolo 23 90 fade t 0.05 1 0.95
sound SfxExplosion -20.8

# A sizzle with bubbles.
layer 0 -3 synth 0.7 whitenoise gain -9 highpass 2800 lowpass 7500 tremolo 31 45 fade t 0.02 0.7 0.6
ping 0 0 0.11 sine 160/420
ping 0.17 -3 0.09 sine 220/560
ping 0.31 -6 0.09 sine 180/480
sound SfxLavaBurn -23

# A piston of the prison's traps.
layer 0 -6 synth 0.25 whitenoise gain -9 bandpass 3000 1q fade t 0.03 0.25 0.2
ping 0.16 0 0.25 sine 130/50 overdrive 6
ping 0.16 -13 0.2 triangle 470
sound Pusher -25

for foot in "0 190" "0.3 165" "0.6 200" "0.9 155"; do
    read -r start hertz <<<"$foot"
    ping "$start" 0 0.08 sine "$hertz/80"
    puff "$start" -5 0.07 350 $((hertz * 10))
done
loop Steps -32 1.2

# Rushing air. Its two ends fade over each other.
layer 0 0 synth 2.4 pinknoise gain -6 highpass 120 lowpass 1300 tremolo 15 25 fade q 0.4 2.4 0.4
loop Flight -30 2

layer 0 0 synth 2.4 pinknoise gain -6 bandpass 520 1q tremolo 1.5 55 fade q 0.4 2.4 0.4
layer 0 -7 synth 2.4 pinknoise gain -6 bandpass 2100 3q tremolo 18 90 fade q 0.4 2.4 0.4
loop Pedalling -32 2

for start in 0 0.08 0.16 0.24; do
    puff $start 0 0.018 1400 4500
    ping $start -7 0.015 sine 2100
done
loop FreeWheel -39 0.32

ping 0 0 0.16 sine 150/65
puff 0 -8 0.09 150 900
sound TyreHit -24

puff 0 0 0.12 300 3500
for hertz in 410 693 1130; do ping 0 -8 0.3 triangle $hertz; done
sound BodyHit -30
