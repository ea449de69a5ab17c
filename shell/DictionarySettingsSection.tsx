import { useContext } from "react";
import { useStore } from "zustand";
import { DictionarySettings } from "../aids/dictionaries/DictionarySettings";
import { fileBridge } from "../core/fileBridge";
import type { ThesisStore } from "../core/thesisStore";
import { ThesisStoreContext } from "../core/useThesis";
import { useUiLanguage } from "../core/useUiLanguage";
import { useSettings } from "./appSettings";
import { dictionaries } from "./dictionaries";

const NO_LANGUAGES: readonly string[] = [];

function Section({ thesisLanguages }: { thesisLanguages: readonly string[] }) {
  const records = useSettings((s) => s.settings.customDicts);
  const uiLang = useUiLanguage((s) => s.lang);
  return (
    <DictionarySettings
      service={dictionaries}
      records={records}
      thesisLanguages={thesisLanguages}
      uiLang={uiLang}
      openExternal={(url) => void fileBridge.openExternal(url)}
    />
  );
}

function WithThesis({ store }: { store: ThesisStore }) {
  const languages = useStore(store, (s) => s.project?.meta.languages);
  const list = languages ? [languages.primary, ...languages.secondary] : NO_LANGUAGES;
  return <Section thesisLanguages={list} />;
}

// The settings open from the welcome screen too, where no thesis exists.
export function DictionarySettingsSection() {
  const store = useContext(ThesisStoreContext);
  return store ? <WithThesis store={store} /> : <Section thesisLanguages={NO_LANGUAGES} />;
}
