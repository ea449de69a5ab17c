// One file per area of the interface, so work on one area never touches another's table.
import shell from "./shell";
import schema from "./schema";
import editor from "./editor";
import structure from "./structure";
import links from "./links";
import citations from "./citations";
import lookup from "./lookup";
import sources from "./sources";
import checks from "./checks";
import images from "./images";
import assistant from "./assistant";
import print from "./print";
import dictionaries from "./dictionaries";
import spelling from "./spelling";
import importTexts from "./import";
import protection from "./protection";
import review from "./review";
import finalVersion from "./final";

export default {
  ...shell,
  ...schema,
  ...editor,
  ...structure,
  ...links,
  ...citations,
  ...lookup,
  ...sources,
  ...checks,
  ...images,
  ...assistant,
  ...print,
  ...dictionaries,
  ...spelling,
  ...importTexts,
  ...protection,
  ...review,
  ...finalVersion,
} satisfies Record<string, string>;
