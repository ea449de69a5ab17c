// The AI settings in the real desktop window: "Prova" reaches a local fake service
// through the host's HTTP command, and a key typed in the settings goes to the
// keyring, never into the settings file.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, afterEach, beforeAll, expect, it } from "vitest";
import { startFakeAiServices, type FakeAiServices } from "../../tools/fakeAiServices";
import { launchApp, waitFor, type RunningApp } from "./app";

let fake: FakeAiServices;
let app: RunningApp | undefined;
beforeAll(async () => {
  fake = await startFakeAiServices();
});
afterEach(async () => {
  await app?.stop();
  app = undefined;
});
afterAll(() => fake?.close());

const dataDir = (home: string) => join(home, "data", "app.folium.desktop");

/** The text of the n-th "Prova" result once it shows. */
async function tryService(a: RunningApp, index: number): Promise<string> {
  await a.session.execute(
    `[...document.querySelectorAll(".settings-dialog button")].filter((b) => b.textContent === "Prova")[arguments[0]].click();`,
    [index],
  );
  return waitFor(
    () => a.session.execute<string>(`return document.querySelectorAll(".settings-dialog .ai-test")[arguments[0]].querySelector("[role=status]")?.textContent ?? "";`, [index]),
    (text) => text !== "",
    20_000,
  );
}

it("tries the service through the host and keeps the typed key out of the settings file", async () => {
  app = await launchApp([], {
    prepare: (home) => {
      mkdirSync(dataDir(home), { recursive: true, mode: 0o700 });
      const settings = { openaiBaseUrl: fake.openaiBase, openaiModel: "desk-model" };
      writeFileSync(join(dataDir(home), "settings.json"), JSON.stringify(settings), { mode: 0o600 });
    },
  });
  const a = app;
  await a.session.click(await a.session.findElement(".settings-button"));
  await expect(tryService(a, 1)).resolves.toBe("Funziona! The thesis analyses soft mobility in Italian cities.");
  // A keyless service on this computer: no Authorization header.
  expect(fake.seen.at(-1)?.headers.authorization).toBeUndefined();

  const key = await a.session.findElement(".settings-dialog input[type=password]:not([placeholder])");
  await a.session.type(key, "sk-desk-123");
  await a.session.execute(`document.activeElement.blur();`);
  await expect(tryService(a, 1)).resolves.toContain("Funziona!");
  expect(fake.seen.at(-1)?.headers.authorization).toBe("Bearer sk-desk-123");
  const stored = await waitFor(async () => readFileSync(join(dataDir(a.home), "settings.json"), "utf8"), (text) => text.includes("desk-model"), 5_000);
  expect(stored).not.toContain("sk-desk-123");
  expect(JSON.parse(stored)).not.toHaveProperty("openaiKey");
});
