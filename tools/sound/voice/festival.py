"""Speaks texts with Festival's Czech voice, in one Festival process for all of them."""
import os
import subprocess
import tempfile

VOICE = 'voice_czech_dita'
# A little slower than the voice's own pace, for children.
DURATION_STRETCH = 1.15
# The voice multiplies its output by 1.8 in 16 bits, which clips; levels are set afterwards.
VOLUME_SCALE = 1.0
# The voice varies its pauses and melody by Festival's random numbers: the same seed before
# every text makes each clip the same whatever else is rendered with it.
SEED = 1

# For the record; everything else is the voice's default.
SETTINGS = (f'({VOICE}) (Parameter.set \'Duration_Stretch {DURATION_STRETCH}) '
            f'(set! czech-volume-scale* {VOLUME_SCALE}) (srand {SEED}) before each text; '
            'a phrase-final "a" and a capital "I" are conjunctions; "oceány" is o c e j a: n i')


def _string(text):
    """A Scheme string literal; the script is written in the voice's ISO-8859-2."""
    for c in text:
        if len(c.encode('iso-8859-2', 'ignore')) != 1:
            raise ValueError(f'"{c}" in "{text}" has no ISO-8859-2 form for the voice to read')
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


_PROLOGUE = f'''
({VOICE})
(Parameter.set 'Duration_Stretch {DURATION_STRETCH})
(set! czech-volume-scale* {VOLUME_SCALE})
; The voice draws 100 numbers on its first random pick to find their range, which would
; shift every pick of whichever text comes first; the range of Festival's rand is 1.
(set! czech-rand-range 1)
; A lone "a" ending a phrase ("jednu minutu a") is the conjunction, not the letter's name.
(define (conjunction-a-pos utt)
  (czech-pos utt)
  (mapcar (lambda (w)
            (if (and (string-equal (item.name w) "a") (string-equal (item.feat w "pos") "sym"))
                (item.set_feat w "pos" "conj")))
          (utt.relation.items utt 'Word))
  utt)
(Parameter.set 'POS_Method conjunction-a-pos)
; A sentence's first word "I" is the conjunction too: in capitals it passes for an acronym.
(define (capital-i-words token name)
  (czech-token-to-words token (if (string-equal name "I") "i" name)))
(set! token_to_words capital-i-words)
; Czech glides from e to a through j, and the voice has no diphone for the bare hiatus.
(lex.add.entry '("oceány" nil (((o c e j a: n i) 0))))
(define (speak name text wave out)
  (format stderr "text %s\n" name)
  (srand {SEED})
  (let ((u (utt.synth (eval (list 'Utterance 'Text text)))))
    (mapcar
     (lambda (w)
       (format out "%s\\t%s\\t%s\\t" name (item.name w) (item.feat w "pos"))
       (mapcar (lambda (syl)
                 (mapcar (lambda (seg) (format out "%s " (item.name seg)))
                         (item.daughters syl)))
               (item.daughters (item.relation w 'SylStructure)))
       (format out "\\n"))
     (utt.relation.items u 'Word))
    (if wave (utt.save.wave u wave 'riff))))
'''


class Said:
    """What Festival made of one text: its words as (word, part of speech, [phones]), and
    what it complained of on the way (a missing diphone, say)."""

    def __init__(self):
        self.words = []
        self.warnings = []


def speak(items, wave_dir=None):
    """items: [(name, text)]. Writes wave_dir/<name>.wav when wave_dir is given.

    Returns {name: Said}.
    """
    with tempfile.TemporaryDirectory() as tmp:
        words = os.path.join(tmp, 'words.tsv')
        script = [_PROLOGUE, f'(set! out (fopen {_string(words)} "w"))']
        for name, text in items:
            wave = _string(os.path.join(wave_dir, name + '.wav')) if wave_dir else 'nil'
            script.append(f'(speak {_string(name)} {_string(text)} {wave} out)')
        script.append('(fclose out)')
        path = os.path.join(tmp, 'speak.scm')
        with open(path, 'wb') as f:
            f.write('\n'.join(script).encode('iso-8859-2'))
        run = subprocess.run(['festival', '-b', path], capture_output=True)
        said = {name: Said() for name, _ in items}
        current = None
        for line in run.stderr.decode('iso-8859-2', 'replace').splitlines():
            if line.startswith('text ') and line[5:] in said:
                current = said[line[5:]]
            elif current and line.strip():
                current.warnings.append(line.strip())
        if os.path.exists(words):
            with open(words, encoding='iso-8859-2') as f:
                for line in f:
                    name, word, pos, phones = line.rstrip('\n').split('\t')
                    said[name].words.append((word, pos, phones.split()))
        unsaid = [name for name, s in said.items() if not s.words or
                  (wave_dir and not os.path.exists(os.path.join(wave_dir, name + '.wav')))]
        if run.returncode != 0 or unsaid:
            raise RuntimeError(f'festival did not speak {unsaid[:3]}: ' + run.stderr.decode('iso-8859-2', 'replace'))
    return said
