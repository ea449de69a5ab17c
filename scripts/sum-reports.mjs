// Adds up the counts of every suite's report into the one closing line CI reads.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

const dir = process.argv[2] ?? "build/reports";
let passed = 0;
let failed = 0;

for (const name of readdirSync(dir)) {
  const text = readFileSync(join(dir, name), "utf8");
  if (name.endsWith(".json")) {
    const report = JSON.parse(text);
    passed += report.numPassedTests ?? 0;
    failed += (report.numFailedTests ?? 0) + (report.numRuntimeErrorTestSuites ?? 0);
  } else if (name.endsWith(".count")) {
    const c = JSON.parse(text);
    passed += c.passed;
    failed += c.failed;
  } else if (name.endsWith(".xml")) {
    // JUnit from CTest: one <testcase> per test, failures carry a <failure> child.
    const cases = text.match(/<testcase\b[^>]*?(\/>|>[\s\S]*?<\/testcase>)/g) ?? [];
    for (const c of cases) {
      if (/<failure\b|<error\b|status="fail"/.test(c)) failed += 1;
      else if (!/<skipped\b|status="notrun"/.test(c)) passed += 1;
    }
  }
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed > 0 ? 1 : 0);
