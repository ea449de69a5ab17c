// Lists every interface-text key used in the front end and the table entries
// that are missing. Plain JavaScript so that `npm run i18n:check` runs on Node
// without a build step; the TypeScript parser reads both sources and tables, so
// escapes, comments and strings that merely contain "t(" are handled as the
// compiler sees them.
import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import ts from "typescript";
import { sourceFiles } from "./sourceFiles.mjs";

export const SOURCE_FOLDERS = [
  "base", "core", "editor", "citations", "output", "aids", "services", "voice", "surveys", "review", "shell",
];
export const TABLE_LANGUAGES = ["en", "de", "es", "zh", "ja", "ru", "ar"];

const SOURCE_FILE = /\.tsx?$/;
const SKIPPED_FILE = /\.(test|d)\.tsx?$/;

function parse(fileName, text) {
  const kind = fileName.endsWith(".tsx") ? ts.ScriptKind.TSX : ts.ScriptKind.TS;
  return ts.createSourceFile(fileName, text, ts.ScriptTarget.Latest, false, kind);
}

/**
 * The literal keys of every `t(...)` and `msg(...)` call in one source text, in order of
 * appearance (`msg` marks an error key that is translated only where it is shown).
 */
export function extractKeys(text, fileName = "source.tsx") {
  const keys = [];
  const visit = (node) => {
    if (
      ts.isCallExpression(node) &&
      ts.isIdentifier(node.expression) &&
      (node.expression.text === "t" || node.expression.text === "msg") &&
      node.arguments.length > 0
    ) {
      const first = node.arguments[0];
      if (ts.isStringLiteral(first) || ts.isNoSubstitutionTemplateLiteral(first)) keys.push(first.text);
    }
    ts.forEachChild(node, visit);
  };
  visit(parse(fileName, text));
  return keys;
}

/** Map from each key to the files (relative to `root`) that use it. */
export function scanSourceKeys(root) {
  const keys = new Map();
  for (const folder of SOURCE_FOLDERS) {
    for (const path of sourceFiles(join(root, folder), (name) => !SKIPPED_FILE.test(name))) {
      for (const key of extractKeys(readFileSync(path, "utf8"), path)) {
        const where = relative(root, path);
        const files = keys.get(key) ?? [];
        if (!files.includes(where)) files.push(where);
        keys.set(key, files);
      }
    }
  }
  return keys;
}

/** The entries of a table module (`export default { ... } satisfies ...`), read without running it. */
export function parseTable(text, fileName = "table.ts") {
  const entries = new Map();
  for (const statement of parse(fileName, text).statements) {
    if (!ts.isExportAssignment(statement)) continue;
    let value = statement.expression;
    while (ts.isSatisfiesExpression(value) || ts.isAsExpression(value) || ts.isParenthesizedExpression(value)) {
      value = value.expression;
    }
    if (!ts.isObjectLiteralExpression(value)) throw new Error(`${fileName}: the default export is not an object literal`);
    for (const property of value.properties) {
      if (!ts.isPropertyAssignment(property)) throw new Error(`${fileName}: only "key": "text" entries are allowed`);
      const name = property.name;
      const text = property.initializer;
      if (!(ts.isStringLiteral(name) || ts.isIdentifier(name) || ts.isNoSubstitutionTemplateLiteral(name))) {
        throw new Error(`${fileName}: computed key`);
      }
      if (!(ts.isStringLiteral(text) || ts.isNoSubstitutionTemplateLiteral(text))) {
        throw new Error(`${fileName}: the text of "${name.text}" is not a literal`);
      }
      entries.set(name.text, text.text);
    }
  }
  return entries;
}

/** A language's table is the union of its area files (i18n/<lang>/<area>.ts); index.ts only joins them. */
export function readLanguageTable(root, lang) {
  const folder = join(root, "i18n", lang);
  const table = new Map();
  for (const name of readdirSync(folder).sort()) {
    if (!SOURCE_FILE.test(name) || name === "index.ts" || SKIPPED_FILE.test(name)) continue;
    const where = `${lang}/${name}`;
    for (const [key, text] of parseTable(readFileSync(join(folder, name), "utf8"), where)) {
      if (table.has(key)) throw new Error(`${where}: "${key}" is already in another file of this language`);
      table.set(key, text);
    }
  }
  return table;
}

/** For each language, the used keys its table lacks, sorted; languages with none are left out. */
export function findMissing(root) {
  const used = scanSourceKeys(root);
  const missing = {};
  for (const lang of TABLE_LANGUAGES) {
    const table = readLanguageTable(root, lang);
    const absent = [...used.keys()].filter((key) => !table.has(key)).sort();
    if (absent.length > 0) missing[lang] = absent;
  }
  return { used, missing };
}

export function formatMissing(missing, used) {
  const lines = [];
  for (const [lang, keys] of Object.entries(missing)) {
    lines.push(`i18n/${lang}/ lacks ${keys.length} (add them to the area file of the view that uses them):`);
    for (const key of keys) lines.push(`  ${JSON.stringify(key)}  (${used.get(key)?.join(", ") ?? "?"})`);
  }
  return lines.join("\n");
}
