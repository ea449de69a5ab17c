import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { findViolations, importsOf } from "./floors.mjs";

describe("import floors", () => {
  it("hold in this project", () => {
    expect(findViolations(resolve(__dirname, ".."))).toEqual([]);
  });

  it("reads real imports of every form and nothing else", () => {
    const source = [
      'import { a } from "../shell/a";',
      'import type { B } from "../shell/b";',
      'export { c } from "../shell/c";',
      'import "../shell/d.css";',
      'const e = await import("../shell/e");',
      '// import { f } from "../shell/f";',
      'const g = "import { g } from \\"../shell/g\\"";',
    ].join("\n");
    expect(importsOf(source)).toEqual(["../shell/a", "../shell/b", "../shell/c", "../shell/d.css", "../shell/e"]);
  });

  const root = mkdtempSync(join(tmpdir(), "floors-"));
  afterAll(() => rmSync(root, { recursive: true, force: true }));

  it.each([
    ["base/i18n.ts", 'import "../i18n/en/index";', false],
    ["base/hook.ts", 'import { useState } from "react";', true],
    ["base/kit.ts", 'import { x } from "../core/x";', true],
    ["core/store.ts", 'import { buildOutline } from "../editor/outline";', true],
    ["core/view.tsx", 'import { App } from "../shell/App";', true],
    ["core/a.test.ts", 'import { kit } from "../citations/kit";', true],
    ["core/hook.ts", 'import { useStore } from "zustand";', false],
    ["core/deep/a.ts", 'import { t } from "../../base/i18n";', false],
    ["editor/view/a.tsx", 'import { thesisStore } from "../../shell/appStore";', true],
    ["editor/view/b.tsx", 'import { cite } from "../../citations/views/x";', false],
    ["citations/views/a.test.tsx", 'const { Welcome } = await import("../../shell/Welcome");', true],
    ["output/a.ts", 'import { x } from "../core/thesisTypes";', false],
    ["shell/a.tsx", 'import { ChapterEditor } from "../editor/view/ChapterEditor";', false],
  ])("%s with %s breaks a floor: %s", (file, line, breaks) => {
    const path = join(root, file);
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, line);
    const found = findViolations(root).filter((v) => v.startsWith(file + " "));
    expect(found.length > 0).toBe(breaks);
    rmSync(path);
  });
});
