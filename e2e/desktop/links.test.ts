import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { spawn } from "node:child_process";
import { afterEach, describe, expect, it } from "vitest";
import { binary, isolatedEnv, launchApp, startKeyring, waitFor, type RunningApp } from "./app";
import { installOpener, openedFile } from "./opener";
import { tmpdir } from "node:os";

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.stop();
  app = undefined;
});

describe("links and navigation", () => {
  it("hands clicked web and mail links to the desktop and never leaves the app", async () => {
    app = await launchApp([], { prepare: installOpener });
    await app.session.execute(`
      for (const [id, href, target] of [["web", "https://example.org/a?b=1", "_blank"], ["mail", "mailto:relatore@example.org", ""]]) {
        const a = document.createElement("a");
        a.id = id; a.href = href; a.textContent = id;
        if (target) a.target = target;
        document.body.prepend(a);
      }
    `);
    await app.session.click(await app.session.findElement("#web"));
    await app.session.click(await app.session.findElement("#mail"));
    const opened = openedFile(app.home);
    await waitFor(async () => (existsSync(opened) ? readFileSync(opened, "utf8") : ""), (t) => t.split("\n").length > 2);
    expect(readFileSync(opened, "utf8").trim().split("\n").sort()).toEqual([
      "https://example.org/a?b=1",
      "mailto:relatore@example.org",
    ]);
    // A page script cannot take the window elsewhere either.
    await app.session.execute(`location.href = "https://example.org/elsewhere";`);
    await new Promise((r) => setTimeout(r, 1000));
    expect(await app.session.execute<string>("return location.href;")).toMatch(/^app:\/\/folium\//);
    expect(readFileSync(opened, "utf8")).not.toContain("elsewhere");
  });
});

describe("start-up", () => {
  it("starts normally when an argument is not valid text", async () => {
    const home = mkdtempSync(join(tmpdir(), "folium-e2e-"));
    const keyring = await startKeyring(home);
    const env = { ...isolatedEnv(home), FOLIUM_REPORT_STARTUP: "1" };
    try {
      // The shell passes the raw byte 0xFF, which no JavaScript string can carry.
      const child = spawn("/bin/sh", ["-c", `exec "${binary}" "$(printf 'x\\377.folium')" --bogus`], {
        env,
        stdio: ["ignore", "ignore", "pipe"],
      });
      let err = "";
      child.stderr.on("data", (chunk: Buffer) => (err += chunk.toString()));
      const started = await waitFor(async () => err, (e) => e.includes("[startup] first command"), 30_000);
      child.kill("SIGKILL");
      expect(started).toContain("[startup] first command");
    } finally {
      keyring.kill("SIGTERM");
      rmSync(home, { recursive: true, force: true });
    }
  });
});
