import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { naturalSize, sniffType } from "./imageBytes";
import { qrPng } from "./qrPng";

const ZBAR = existsSync("/usr/bin/zbarimg");
if (!ZBAR) console.warn("qrPng.test: zbarimg is not installed; scripts/setup installs zbar-tools");

describe("qrPng", () => {
  it("is a 360-pixel PNG", () => {
    const png = qrPng("https://example.org/");
    expect(sniffType(png)).toBe("png");
    expect(naturalSize(png, "png")).toEqual({ width: 360, height: 360 });
  });

  // Registered addresses are normalised (punycode, percent-escapes), so plain ASCII; the long one needs a larger code.
  it.runIf(ZBAR).each(["https://example.org/a", `https://www.example.org/tesi/${"capitolo-".repeat(12)}?q=1&r=%C3%A8`])("reads back as %s with a phone's decoder", (address) => {
    const dir = mkdtempSync(join(tmpdir(), "folium-qr-"));
    try {
      const file = join(dir, "qr.png");
      writeFileSync(file, qrPng(address));
      const read = execFileSync("/usr/bin/zbarimg", ["--quiet", "--raw", file], { encoding: "utf8" }).trim();
      expect(read).toBe(address);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
});
