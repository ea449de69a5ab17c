// Small hand-made dictionaries, each exercising a few rules of the checker, and
// installed records for them.
import type { DictRecord } from "./dictRecord";

/** An enabled Italian spelling dictionary record; `fields` change what a test needs. */
export const dictRecord = (id: string, fields: Partial<DictRecord> = {}): DictRecord => ({
  id,
  name: id,
  lang: "it",
  kind: "spelling",
  format: "hunspell",
  source: `${id}.dic`,
  count: 1,
  enabled: true,
  added: 0,
  ...fields,
});

export const ITALIAN_AFF = `SET UTF-8
# a comment line
TRY aeiou
NEEDAFFIX X
FORBIDDENWORD !
KEEPCASE K
ICONV 1
ICONV ’ '
IGNORE \u00AD
REP 2
REP ph f  # inline comment
REP _ -

PFX R Y 1
PFX R 0 ri .

PFX N N 1
PFX N 0 in .

SFX A Y 2
SFX A o i o
SFX A e i e

SFX G Y 2
SFX G 0 o .
SFX G 0 i .

SFX S Y 1
SFX S o ezza/P o

SFX P Y 1
SFX P a e a

SFX Z Y 1
SFX Z a azione/R a

SFX M N 1
SFX M 0 s .
`;

export const ITALIAN_DIC = `13
fatto/RA
utile/NA
gatt/XG
bello/S
forma/Z
roma
Parigi
po'
casa
cassa/A
mouse/M
mouses/!
filosofia
`;

export const COMPOUND_AFF = `SET UTF-8
COMPOUNDFLAG C
COMPOUNDBEGIN B
COMPOUNDMIDDLE D
COMPOUNDEND E
ONLYINCOMPOUND O
COMPOUNDMIN 2
`;

export const COMPOUND_DIC = `Arbeit/C
Amt/C
Haus/C
Tür/C
Baum
und
oder
foot/B
mid/DO
ball/E
`;
