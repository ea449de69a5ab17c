import { defineConfig } from "vitest/config";

// Unit tests live beside the code they test.
export default defineConfig({
  test: {
    include: ["{base,core,editor,citations,output,aids,services,voice,surveys,review,shell,i18n,tools,scripts}/**/*.test.{ts,tsx}"],
    environment: "jsdom",
  },
});
