/*
 * Compares real walks with what git itself says. The tests build a tree with shell commands, run a
 * `FileWalk` over it until no batch is left, and hold the sorted files against a written list, the
 * output of `git check-ignore`, or both. The pattern tests keep one tree and rewrite its
 * .gitignore for each case, while the later ones spread rules over several files to see which of
 * them wins.
 */
#include "workspace/search/file_walk.h"

#include <random>

#include "base/text.h"
#include "support/workspace_test.h"

namespace zub::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

class Walk : public WorkspaceTest {
 protected:
  Names walk(const std::string& folder = "") const {
    Names files;
    // The names that come back are relative to the folder walked, so a walk of "src" gives
    // "deep/two" and not "src/deep/two".
    FileWalk walk(folder.empty() ? root : in_root(folder));
    while (auto batch = walk.next_batch()) files.insert(files.end(), batch->begin(), batch->end());
    // Batches come only nearly in walk order, so a fixed list can be compared only after this
    // sort.
    std::sort(files.begin(), files.end(), WalkOrder{});
    return files;
  }

  /// The files that are not hidden and that `git check-ignore` lets pass.
  Names kept_by_git(const std::string& folder = ".") const {
    // `.?*` needs a character after the dot, so "." itself is not pruned. Names end in NUL because
    // some hold blanks. Git exits with 1 when it ignores none of the paths, which is no failure
    // here.
    const std::string verdicts = shell("cd " + folder + R"(
        find . -name '.?*' -prune -o -type f -printf '%P\0' |
          git check-ignore --stdin -z --verbose --non-matching || [ $? = 1 ])");

    // Each verdict is four fields: source, line, pattern and path.
    const auto fields = split(verdicts, '\0');
    Names kept;
    // Paths sit at 3, 7, 11 and so on; an empty field after the final NUL is never reached.
    for (size_t path = 3; path < fields.size(); path += 4) {
      const std::string_view pattern = fields[path - 1];
      // No pattern means that no rule matched, and a leading "!" that the deciding rule lets the
      // file in.
      if (pattern.empty() || pattern.starts_with('!')) kept.emplace_back(fields[path]);
    }
    return kept;
  }

  // Overwrites the rules of the case before. Order is left out of the comparison, since `find`
  // does not sort.
  void expect_agreement_on(const std::string& rules) const {
    dir.write("proj/.gitignore", rules);
    EXPECT_THAT(walk(), UnorderedElementsAreArray(kept_by_git())) << "with the rules\n" << rules;
  }
};

TEST_F(Walk, GoesDepthFirstAndPassesOverHiddenEntriesLinksAndPipes) {
  // Following "b/loop" would lead back to the root without end.
  shell(R"(mkdir -p b/c .hidden; touch z a b/c/d b/e b.c .env .hidden/f; mkfifo pipe
           ln -s b folder_link; ln -s a file_link; ln -s .. b/loop)");

  // "b" ranks before "b.c" as a whole name, so all of "b" comes first. Compared as plain strings,
  // "b.c" would precede "b/e", because "." is a smaller byte than "/".
  EXPECT_THAT(walk(), ElementsAre("a", "b/c/d", "b/e", "b.c", "z"));
  EXPECT_THAT(walk(".hidden"), ElementsAre("f"));
}

TEST_F(Walk, ReadsPatternsAsGitDoes) {
  shell(R"(git init -q; mkdir -p a/b/c b/a doc
           for folder in . a a/b a/b/c b/a doc; do
             (cd $folder; touch x.log x.txt X.LOG f1 fb 'f]' f- '#h' '!n' 'sp ' sp '*' 'q?' я.c 'f[')
           done; touch doc/a doc/b)");

  for (const char* rules : {"*.log",
                            "/x.log",
                            "a/x.log",
                            "a/",
                            "/a/",
                            "b",
                            "a/*",
                            "a/*/x.*",
                            "**/b/x.txt",
                            "a/**",
                            "a/**/x.log",
                            "a/**/",
                            "**",
                            "***/fb",
                            "a/**.log",
                            "/**/c",
                            "f?",
                            "?.c",
                            "??.c",
                            "f[0-9]",
                            "f[!0-9]",
                            "f[^b]",
                            "f[]]",
                            "f[b-]",
                            "f[z-a]",
                            "f[\\]1]",
                            "f[[:digit:]]",
                            "f[[:bogus:]1]",
                            "f[[:]",
                            "f[",
                            "a[/]x.log",
                            "a\\/x.log",
                            "#h",
                            "\\#h",
                            "\\!n",
                            "sp  ",
                            "sp\\ ",
                            "\\*",
                            "q\\?",
                            "fb\\",
                            "/",
                            "!",
                            "a//x.log",
                            "\uFEFFfb\r\nf1\r\n",
                            "*\n!*/\n!fb",
                            "a\n!a/x.log",
                            "a/*\n!a/b\nf1",
                            "!fb\nfb",
                            "x.*\n!/a/**/x.txt"}) {
    expect_agreement_on(rules);
  }
}

TEST_F(Walk, AgreesWithGitOnRandomPatterns) {
  shell("git init -q; mkdir -p {a,b,ab}/{a,b,ab}; touch {.,a,b,ab,{a,b,ab}/{a,b,ab}}/{aa,ba,abb}");
  const Names segments{"a", "b", "ab", "*", "**", "a*", "*b", "?", "?a", "[ab]*", "[!a]a", "*a*b"};
  // The fixed seed gives the same patterns on every run, so a failure can be repeated.
  std::mt19937 random(1);
  const auto pick = [&](const Names& choices) { return choices[random() % choices.size()]; };

  for (int round = 0; round < 60; ++round) {
    std::string rules;
    for (int line = 0; line < 3; ++line) {
      rules += pick({"", "", "/", "!", "!/"});
      for (size_t more = random() % 3; more > 0; --more) rules += pick(segments) + "/";
      rules += pick(segments);
      rules += pick({"\n", "\n", "/\n"});
    }
    expect_agreement_on(rules);
  }
}

TEST_F(Walk, RanksNestedParentExcludeAndGlobalFilesAsGitDoes) {
  // From weakest to strongest: the global file, info/exclude, the top .gitignore, then the one in
  // src.
  shell(R"(git init -q; mkdir -p src/deep; touch {.,src,src/deep}/{one,two,three,four,five}
           printf '%s\n' one two three four > ../global; git config core.excludesFile $PWD/../global
           printf '%s\n' '!two' '!three' src/five > .git/info/exclude
           printf '%s\n' three /src/deep/five > .gitignore
           printf '%s\n' '!/three' '!deep/four' > src/.gitignore)");

  // "deep/three" stays out because "!/three" reaches only src itself, which leaves the top "three"
  // to decide. "two" is saved by info/exclude from the global file.
  EXPECT_THAT(walk("src"), ElementsAre("deep/four", "deep/two", "three", "two"));
  EXPECT_THAT(walk("src"), UnorderedElementsAreArray(kept_by_git("src")));
  EXPECT_THAT(walk(), UnorderedElementsAreArray(kept_by_git()));
}

TEST_F(Walk, FindsTheExcludesOfALinkedWorkTreeAndTheDefaultGlobalFile) {
  // `git worktree add` needs a commit to check out, hence the empty one.
  shell(R"(git init -q main; cd main; echo one > .git/info/exclude
           git -c user.name=a -c user.email=a@b commit -q --allow-empty -m a
           git worktree add -q ../linked; touch ../linked/{one,two,three}
           mkdir -p $XDG_CONFIG_HOME/git; echo two > $XDG_CONFIG_HOME/git/ignore)");

  EXPECT_THAT(walk("linked"), ElementsAre("three"));
  // Left in place, the file would go on hiding "two" from any later test that sees the same
  // configuration folder.
  shell("rm $XDG_CONFIG_HOME/git/ignore");
}

TEST_F(Walk, GitsRulesHoldOnlyInTheirRepositoryAndDotIgnoreEverywhere) {
  shell(R"(mkdir inner; touch {.,inner}/{one,two,three}
           printf '%s\n' one three > .gitignore; printf '%s\n' two '!three' > ../.ignore)");
  // Without a repository the .gitignore has no say, so only "two" goes, by the .ignore above the
  // root.
  EXPECT_THAT(walk(), ElementsAre("inner/one", "inner/three", "one", "three"));

  shell("git init -q; git init -q inner");
  // Now "one" goes by .gitignore, but "three" stays because .ignore outranks it. "inner/one" stays
  // because inner is a repository of its own.
  EXPECT_THAT(walk(), ElementsAre("inner/one", "inner/three", "three"));
}

}  // namespace
}  // namespace zub::test
