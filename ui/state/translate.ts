import { SettingsStore } from './settings_store';
import { type UiKey, ui_strings } from './ui_strings';

/** Stored keybindings name their label by key, so any text is accepted; editors offer the known. */
export type Translate = (key: UiKey | (string & {})) => string;

function translator(dictionary: Record<string, string>): Translate {
  const texts = new Map(Object.entries(dictionary));
  return (key) => texts.get(key) ?? key;
}

const russian = translator(ui_strings.ru);
const english = translator(ui_strings.en);

const in_language = ({ language }: { language: string }) => (language === 'en' ? english : russian);

export function use_translate(): Translate {
  return SettingsStore(in_language);
}

/** For logic outside a view. */
export const translate: Translate = (key) => in_language(SettingsStore.getState())(key);

/** Picks one of two texts, for views that keep both languages beside the control. */
export type PairTranslate = (ru: string, en: string) => string;

const pick_russian: PairTranslate = (ru) => ru;
const pick_english: PairTranslate = (_ru, en) => en;

export function use_pair_translate(): PairTranslate {
  return SettingsStore(({ language }) => (language === 'en' ? pick_english : pick_russian));
}
