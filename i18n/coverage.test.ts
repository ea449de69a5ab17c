import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { extractKeys, findMissing, formatMissing, parseTable, scanSourceKeys } from "../scripts/i18n-scan.mjs";
import ar from "./ar/index";
import de from "./de/index";
import en from "./en/index";
import es from "./es/index";
import ja from "./ja/index";
import ru from "./ru/index";
import zh from "./zh/index";

describe("key scanner", () => {
  it("finds literal keys in every quoting style and nothing else", () => {
    const source = [
      'const a = t("Il file \\"tesi\\" è salvato");',
      "const b = t('L\\'indice', { n: 1 });",
      "const c = t(`Capitolo {n}`, { n });",
      "const d = <p title={t(\"Chiudi\")}>{t('Apri')}</p>;",
      "const skipped = [t(name), t(`Pagina ${n}`), at(\"x\"), i18n.other(\"y\")];",
      '// t("nei commenti")',
      'const s = "t(\\"nelle stringhe\\")";',
    ].join("\n");
    expect(extractKeys(source, "view.tsx")).toEqual([
      'Il file "tesi" è salvato',
      "L'indice",
      "Capitolo {n}",
      "Chiudi",
      "Apri",
    ]);
  });

  it("reads the source folders and skips test files", () => {
    const root = mkdtempSync(join(tmpdir(), "i18n-scan-"));
    try {
      mkdirSync(join(root, "shell", "deep"), { recursive: true });
      mkdirSync(join(root, "node_modules"), { recursive: true });
      writeFileSync(join(root, "shell", "deep", "view.tsx"), 'export const x = () => t("Apri");');
      writeFileSync(join(root, "shell", "logic.ts"), 't("Apri"); t("Chiudi");');
      writeFileSync(join(root, "shell", "logic.test.ts"), 't("Solo nei test");');
      writeFileSync(join(root, "node_modules", "lib.ts"), 't("Altrove");');
      expect(Object.fromEntries(scanSourceKeys(root))).toEqual({
        Apri: [join("shell", "deep", "view.tsx"), join("shell", "logic.ts")],
        Chiudi: [join("shell", "logic.ts")],
      });
    } finally {
      rmSync(root, { recursive: true, force: true });
    }
  });

  it("reads a table without running it and refuses entries it cannot check", () => {
    const table = 'export default {\n  "Chiudi": "Close",\n  Apri: `Open`,\n} satisfies Record<string, string>;';
    expect(Object.fromEntries(parseTable(table))).toEqual({ Chiudi: "Close", Apri: "Open" });
    expect(() => parseTable('export default { ["Chi" + "udi"]: "Close" };')).toThrow("computed key");
    expect(() => parseTable('export default { "Chiudi": close };')).toThrow("not a literal");
  });
});

describe("interface-text tables", () => {
  it("have an entry for every text used in the sources", () => {
    const { used, missing } = findMissing(resolve(__dirname, ".."));
    expect(used.size).toBeGreaterThan(0);
    expect(missing, formatMissing(missing, used)).toEqual({});
    // Parsing every source file with the compiler takes a few seconds on a busy machine.
  }, 60_000);

  it("keep every placeholder of the Italian text", () => {
    const names = (text: string) => [...text.matchAll(/\{([^{}]+)\}/g)].map((m) => m[1]).sort();
    const broken: string[] = [];
    for (const [lang, table] of Object.entries({ en, de, es, zh, ja, ru, ar })) {
      for (const [key, text] of Object.entries(table)) {
        if (names(key).join() !== names(text).join()) broken.push(`${lang}: ${key}`);
      }
    }
    expect(broken).toEqual([]);
  });
});
