// The exported web page opened from disk in Chromium, as a reader would open it:
// no console error, no script or policy failure, and nothing fetched from outside
// the file but the font service and the privacy-enhanced video player.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import type { Browser } from "playwright-core";
import { afterAll, beforeAll, expect, it } from "vitest";
import { WEB_FONT_CSS_BASE_URL, WEB_FONT_FILES_BASE_URL } from "../../core/config";
import { exportInput, sampleThesis } from "../../output/export/exportTestKit";
import { exportWebPage } from "../../output/web/exportWebPage";
import { launchChromium } from "./browser";

const ALLOWED = [WEB_FONT_CSS_BASE_URL, WEB_FONT_FILES_BASE_URL, "https://www.youtube-nocookie.com"].map((u) => new URL(u).origin);

let browser: Browser;
const dir = mkdtempSync(join(tmpdir(), "folium-webpage-"));
beforeAll(async () => {
  browser = await launchChromium();
});
afterAll(async () => {
  await browser?.close();
  rmSync(dir, { recursive: true, force: true });
});

it("opens from disk with no console error and asks nothing of the internet but fonts and video players", async () => {
  const file = join(dir, "Tesi.html");
  writeFileSync(file, await exportWebPage(exportInput(sampleThesis({ font: "inter" }))));
  const context = await browser.newContext({ locale: "it-IT" });
  const outside: string[] = [];
  const problems: string[] = [];
  // Nothing reaches the internet from the test: allowed origins get an empty answer, the rest is listed.
  await context.route("**/*", async (route) => {
    const url = new URL(route.request().url());
    if (url.protocol === "file:" || url.protocol === "data:") return route.continue();
    if (!ALLOWED.includes(url.origin)) outside.push(url.href);
    return route.fulfill({ status: 200, contentType: url.origin.includes("fonts.googleapis") ? "text/css" : "text/html", body: "" });
  });
  const page = await context.newPage();
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(error.message));
  await page.goto(pathToFileURL(file).href);
  await page.waitForLoadState("load");
  expect(await page.locator("h1").first().textContent()).toBeTruthy();
  expect(await page.locator("img").count()).toBeGreaterThan(0);
  expect(await page.evaluate(() => [...document.images].every((img) => img.complete && img.naturalWidth > 0))).toBe(true);
  expect(problems).toEqual([]);
  expect(outside).toEqual([]);
  await context.close();
});
